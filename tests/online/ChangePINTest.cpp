/*
 * Drives the PIN dialog through a simulated user, on a contact or on a bare medium, and compares
 * the fakes' journals with what was typed. The dialog checks the new PIN first, then opens the
 * medium with the old one, and changes it last, so a journal shows how far an entry got.
 */
#include "online/ChangePIN.h"

#include "res/ids/Online.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Practice.h"

namespace {

class ChangePIN : public testing::Test {
protected:
    ChangePIN() { contact->medium = medium->Wrapped(); }

    User ForContact()
    {
        return User([this] { result = CChangePIN(contact->Wrapped()).DoModal(); });
    }

    User ForMedium()
    {
        return User([this] { result = CChangePIN(medium->Wrapped()).DoModal(); });
    }

    static void Enter(User& user, const char* oldPin, const char* newPin, const char* repetition = nullptr)
    {
        user.Type(IDC_CHANGE_PIN_OLD, oldPin);
        user.Type(IDC_CHANGE_PIN_NEW, newPin);
        user.Type(IDC_CHANGE_PIN_REPETITION, repetition ? repetition : newPin);
        user.Click(IDOK);
    }

    ComPtr<FakeContact> contact = Make<FakeContact>();
    ComPtr<FakeMedium> medium = Make<FakeMedium>();
    int result = 0;
};

TEST_F(ChangePIN, StaysOpenAndEmptyUntilTheNewPinIsAcceptable)
{
    contact->properties = {{"Contact", "Anna"}, {"SecurityMediaType", "1"}};
    User user = ForContact();
    EXPECT_EQ(user.Text(IDC_CHANGE_PIN_CONTACT), "Anna");
    user.Click(IDHELP);

    // The repetition differs only in case, which is enough for a mismatch. The refused entry
    // empties all three fields.
    Enter(user, "1", "a2", "A2");
    user.Answer(IDS_PIN_MISMATCH, IDOK, MB_ICONEXCLAMATION);
    EXPECT_EQ(user.Text(IDC_CHANGE_PIN_OLD) + user.Text(IDC_CHANGE_PIN_NEW) +
                  user.Text(IDC_CHANGE_PIN_REPETITION),
              "");
    Enter(user, "1", "1");
    user.Answer(IDS_PIN_UNCHANGED, IDOK, MB_ICONEXCLAMATION);
    Enter(user, "1", "");
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    // The superscript two does not count as a digit. After No the dialog stays open for another
    // try.
    Enter(user, "1", "2²");
    user.Answer(IDS_CONFIRM_NON_DIGIT_PIN, IDNO, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    Enter(user, "1", "2a");
    user.Answer(IDS_CONFIRM_NON_DIGIT_PIN, IDYES);
    user.Answer(IDS_PIN_CHANGED, IDOK, MB_ICONINFORMATION);

    EXPECT_EQ(result, IDOK);
    // Of five tries just the last gets as far as the contact.
    EXPECT_THAT(contact->journal, ElementsAre("OpenSecurity 1"));
    EXPECT_THAT(medium->journal, ElementsAre("ChangePin 2a"));
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("PassphrasePIN_ändern.htm"));
}

TEST_F(ChangePIN, PutsAKeyFileUnderTheNewPinAlone)
{
    const qor::Contact keyFileContact = NewKeyFileContact();
    User user([&] { result = CChangePIN(keyFileContact).DoModal(); });
    // No question about non-digits is expected here, unlike for the contact with SecurityMediaType
    // 1 above.
    Enter(user, kPracticePin.c_str(), "Größer & 2");
    user.Answer(IDS_PIN_CHANGED);

    EXPECT_NE(ErrorOf([&] { (void)keyFileContact.OpenSecurity(kPracticePin); }), S_OK);
    EXPECT_TRUE(keyFileContact.OpenSecurity("Größer & 2"));
}

TEST_F(ChangePIN, AsksAgainAfterAWrongPinButTakesATransportPin)
{
    // The wrong PIN is reported and asked for again, while the code for an active transport PIN
    // lets the change go ahead.
    medium->failures = {{"Open ,0", SCARD_W_WRONG_CHV}, {"Open ,1", kTransportPinActive}};
    User user = ForMedium();
    Enter(user, "0", "2");
    user.Answer(kFakeFailure);
    Enter(user, "1", "2");
    user.Answer(IDS_PIN_CHANGED);

    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(medium->journal, ElementsAre("ChangePin 2"));
}

TEST_F(ChangePIN, EndsWithoutAWordOfSuccessWhenThePinWasNotChanged)
{
    medium->failures["ChangePin"] = E_FAIL;
    {
        User user = ForMedium();
        Enter(user, "1", "geheim");
        user.Answer(kFakeFailure);
        user.IsDone();
        // The dialog ends with IDOK even though the change failed. Resetting result keeps this
        // value from satisfying the check on the second dialog.
        EXPECT_EQ(std::exchange(result, 0), IDOK);
        EXPECT_THAT(medium->journal, ElementsAre("Open ,1"));
    }

    // Without a medium the dialog closes with no message at all.
    contact->medium.reset();
    User user = ForContact();
    Enter(user, "1", "2");
    user.IsDone();
    EXPECT_EQ(result, IDOK);
}

} // namespace
