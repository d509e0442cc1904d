/*
 * Checks where the PIN length limits of a contact come from: its own properties, then the segments
 * of its BPD, then the wide default of 0 to 99.
 */
#include "online/pintan/PinLengthLimits.h"

#include "components/Banking.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

namespace {

// Made by the component itself; the row whose length is no integer needs a FakeSegment instead.
qor::Segment Hipins(const char* minimum, const char* maximum)
{
    qor::Segment hipins = qor::CreateBankingObject().CreateSegment("HIPINS", 1);
    hipins.PutField("Parameter1", "MinPINLaenge1", minimum);
    hipins.PutField("Parameter1", "MaxPINLaenge1", maximum);
    return hipins;
}

std::pair<int, int> LimitsOf(const qor::Customer& contact)
{
    const PinLengthLimits limits = GetPinLengthLimits(contact);
    return {limits.minimum, limits.maximum};
}

// The limits come as a pair from one source and are not mixed. A contact with only a maximum of 5
// gives 0 to 5, although HIPINS has a minimum of 5. A minimum alone in the contact does not count,
// so HIPINS with 5 to 10 wins there.
TEST(PinLengthLimits, ComeFromTheFirstSourceThatHasAny)
{
    const qor::Segment dipaes = Make<FakeSegment>("DIPAES")->Wrapped();
    const qor::Segment hipaes = Make<FakeSegment>("HIPAES")->Wrapped();
    const auto withText = Make<FakeSegment>("HIPINS");
    withText->properties["Parameter1,MaxPINLaenge1"] = "10";

    const struct {
        const char* what;
        decltype(Recorder::properties) contact;
        std::vector<qor::Segment> bpd;
        std::pair<int, int> limits;
    } cases[] = {
        {"the contact", {{"MinPINLength", "4"}, {"MaxPINLength", "8"}}, {Hipins("5", "10")}, {4, 8}},
        {"its maximum alone", {{"MaxPINLength", "5"}}, {Hipins("5", "10")}, {0, 5}},
        {"HIPINS", {{"MinPINLength", "4"}}, {Hipins("5", "10"), dipaes}, {5, 10}},
        {"its minimum alone", {}, {Hipins("5", ""), dipaes}, {5, 99}},
        {"DIPAES", {{"HBCIVersion", "300"}}, {Hipins("", ""), dipaes, hipaes}, {0, 6}},
        {"a length that is no integer", {}, {withText->Wrapped()}, {0, 99}},
        {"HIPAES before FinTS", {{"HBCIVersion", "220"}}, {hipaes}, {0, 6}},
        {"HIPAES in FinTS", {{"HBCIVersion", "300"}}, {hipaes}, {0, 99}},
    };
    for (const auto& example : cases) {
        const auto bpd = Make<FakeBpd>();
        bpd->segments = example.bpd;
        const auto contact = Make<FakeContact>();
        contact->properties = example.contact;
        contact->bpd = bpd->Wrapped();
        EXPECT_EQ(LimitsOf(contact->Wrapped()), example.limits) << example.what;
    }
}

// Neither a failing Get nor an empty contact may raise an error; both give the default.
TEST(PinLengthLimits, AreWideForAContactThatIsMissingOrCannotBeRead)
{
    const auto broken = Make<FakeContact>();
    broken->failures["Get"] = E_FAIL;
    EXPECT_EQ(LimitsOf(broken->Wrapped()), std::pair(0, 99));
    EXPECT_EQ(LimitsOf({}), std::pair(0, 99));
}

} // namespace
