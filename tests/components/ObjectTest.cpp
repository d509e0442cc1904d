/*
 * Checks how the wrappers turn the results of component calls into texts, empty wrappers and
 * exceptions. The components are fakes, wrapped directly or put in place of a class with
 * ReplacedClass.
 */
#include "components/Banking.h"

#include "tests/harness/Harness.h"

namespace {

TEST(Wrapper, CarriesEightBitTextsAndTheComponentsDescriptionOfAFailure)
{
    const auto fake = Make<FakeContact>();
    const qor::Contact contact = fake->Wrapped();
    contact.PutProperty(prop::kContact, "Müller & Söhne €");
    EXPECT_EQ(contact.GetProperty(prop::kContact), "Müller & Söhne €");
    EXPECT_EQ(contact.GetProperty(prop::kBankName), "") << "a null text";

    // This one entry makes both the property and the dialog fail. TryGetProperty turns the failure
    // into an empty text, while GetDialog throws it with the component's description.
    fake->failures["Get"] = E_ACCESSDENIED;
    EXPECT_EQ(contact.TryGetProperty(prop::kContact), "");
    try {
        (void)contact.GetDialog();
        FAIL();
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_ACCESSDENIED);
        EXPECT_EQ(DescribeError(error), kFakeFailure);
    }
}

TEST(Wrapper, IsEmptyForAMissingInterfaceAndFailsOnFirstUse)
{
    // Creation itself succeeds, but the medium has no banking interface. The wrapper stays empty,
    // converting it gives another empty one, and only a call through it fails.
    const ReplacedClass notABankingObject(clsid::kBanking, Make<FakeMedium>());
    const auto banking = qor::Create<qor::Banking>(clsid::kBanking);
    EXPECT_FALSE(banking);
    EXPECT_FALSE(banking.As<qor::Contact>());
    EXPECT_EQ(ErrorOf([&] { (void)banking.GetContacts(); }), E_POINTER);
}

TEST(Wrapper, FailsAtOnceForAClassThatCannotBeCreated)
{
    // Without an object to serve, the class counts as not registered.
    const ReplacedClass missing(clsid::kBanking);
    EXPECT_EQ(ErrorOf([] { (void)qor::Create<qor::Banking>(clsid::kBanking); }), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(ErrorOf([] { (void)qor::Create<qor::Banking>("No.Such.Class"); }), CO_E_CLASSSTRING);
    EXPECT_FALSE(qor::TryCreate<qor::Banking>(clsid::kBanking));
}

TEST(HbciVersion, HasANameForEveryCode)
{
    // Zero and a negative code get a name as well, not an error.
    const std::pair<int, const char*> names[] = {{201, "HBCI 2.0.1"}, {300, "FinTS 3.0"}, {400, "FinTS 4.00"},
                                                 {230, "HBCI 2.30"},  {0, "HBCI 0.0"},    {-5, "HBCI -5.0"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(HbciVersionName(code), name);
}

} // namespace
