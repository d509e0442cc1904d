/*
 * Checks how the PIN/TAN medium hands out its secrets: from what it was given if possible,
 * otherwise by a prompt that a simulated user answers. Secrets are read through AccessTo, the way
 * around the public properties.
 */
#include "companions/res/SecretPromptIds.h"
#include "companions/server/ComObject.h"
#include "tests/companions/TestMedia.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Practice.h"

namespace {

// Without a value for the PIN the medium has to ask for it.
qor::Security OpenPinTan(const std::optional<std::string>& pin)
{
    return qor::Security(practice::OpenMedium(progid::kSecurityPinTan, "", pin).get());
}

TEST(PinTanMedium, UsesTheSecretsItWasGivenAndShowsNoneOfThem)
{
    const qor::Security medium = OpenPinTan("4711");
    medium.PutProperty(prop::kTAN, "123456");
    medium.PutProperty(prop::kUserID, "anna");

    EXPECT_EQ(medium.GetMediaType(), MediaType::PinTan);
    EXPECT_EQ(medium.GetProperty(prop::kUserID), "anna");
    // The TAN can be set but not read back as a property, though TakeTan still delivers it.
    EXPECT_EQ(medium.GetProperty(prop::kTAN), "");
    EXPECT_EQ(AccessTo(medium).GetPin(), "4711");
    EXPECT_EQ(AccessTo(medium).TakeTan(), "123456");
}

TEST(PinTanMedium, AsksForThePinOnceAndForEveryTan)
{
    const qor::Security medium = OpenPinTan(std::nullopt);
    const practice::MediumAccess access = AccessTo(medium);
    medium.PutProperty(prop::kTAN, "111111");

    std::vector<std::string> secrets;
    // Four requests lead to two prompts: the PIN is kept after the first, and the first TAN is the
    // one set above.
    User user([&] { secrets = {access.GetPin(), access.GetPin(), access.TakeTan(), access.TakeTan()}; });
    EXPECT_TRUE(GetWindowLongA(user.Control(IDC_SECRET), GWL_STYLE) & ES_PASSWORD);
    EnterPin(user, "4711");
    EnterTan(user, "222222");
    user.IsDone();

    EXPECT_THAT(secrets, ElementsAre("4711", "4711", "111111", "222222"));
}

TEST(PinTanMedium, CancellingIsAnErrorWithADescription)
{
    User user([] { (void)AccessTo(OpenPinTan(std::nullopt)).GetPin(); });
    // The PIN is typed before cancelling, to show that it is dropped.
    user.Type(IDC_SECRET, "4711");
    user.Click(IDCANCEL);
    try {
        // Passes on the error thrown inside the user's lambda.
        user.IsDone();
        ADD_FAILURE() << "The PIN was handed out.";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_ABORT);
        EXPECT_EQ(DescribeError(error), "Die PIN-Eingabe wurde abgebrochen.");
    }
}

} // namespace
