/*
 * Opens the administration dialog and works on its contact list as a user would. One test makes a
 * contact from there through the wizard and finds it in the list; the other changes a card's PIN,
 * first with the keyboard dialog, then on the keypad.
 */
#include "admin/HBCIAdminDlg.h"
#include "res/ids/Admin.h"
#include "tests/journeys/NewContactSteps.h"

namespace {

using testing::ElementsAre;

TEST(ContactList, ShowsTheContactThatTheWizardHasMade)
{
    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    EXPECT_EQ(user.Rows(IDC_CONTACTS_LIST).size(), 0u);
    user.Click(IDC_CONTACTS_NEW);
    TakePinTanRoad(user, kClassicBank);

    EXPECT_THAT(user.Rows(IDC_CONTACTS_LIST), ElementsAre(testing::Contains("Mein Kontakt")));
    user.Click(IDOK);
    user.IsDone();
}

TEST(ContactList, ChangesACardsPinOnTheKeypadOnlyOfAReaderOfClass2)
{
    constexpr const char* kNewPin = "654321";
    const qor::Contact contact = NewCardContact(PracticeCard::RdhWithoutPin);
    InsertPracticeCard(PracticeCard::RdhWithoutPin, Keypad::Present);

    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_CHANGE_PIN);
    user.Sees("Ändern der PIN (Passwort)");
    user.Click(IDCANCEL);

    // The dialog stays open across this change, so the setting has to take effect at the next
    // click, without a restart.
    TheSandbox().SetUserValue("CardReaderClass2", "1");
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_CHANGE_PIN);
    // The new PIN is wrapped because a braced list in a range-for needs elements of one type.
    for (const std::string& pin : {kPracticeRdhCardPin, std::string(kNewPin), std::string(kNewPin)})
        EnterPin(user, pin);
    user.Click(IDOK);
    user.IsDone();

    EXPECT_EQ(contact.OpenSecurity(kNewPin).GetProperty(prop::kUserID), "anna");
}

} // namespace
