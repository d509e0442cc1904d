/*
 * Changes and locks a user's keys, in a key file and on a card, and locks a PIN/TAN access. For
 * key files the proof lies with the bank: a copy of the file taken beforehand must open a dialog
 * at first and no longer do so afterwards. The other tests look at the contact itself, at the list
 * of contacts or at a later synchronisation.
 */
#include "admin/HBCIAdminDlg.h"
#include "res/ids/Admin.h"
#include "res/ids/Online.h"
#include "tests/journeys/LockKeysSteps.h"
#include "tests/journeys/NewContactSteps.h"
#include "wizards/changekey/ChangeKeyWizard.h"

namespace {

std::string SignatureKeyOf(const qor::Contact& contact, const std::string& pin)
{
    // The modulus is enough to tell one key pair from another.
    return contact.OpenSecurity(pin).GetKeyAttribute(KeyId::UserSignature, KeyItem::Modulus);
}

void ChangeKeysAndSynchronise(const qor::Contact& contact, const std::string& pin)
{
    // Read before the wizard runs, since the change replaces the key on the medium.
    const std::string oldKey = SignatureKeyOf(contact, pin);
    {
        User user([&] { CChangeKeyWizard(nullptr, contact).DoModal(); });
        user.Next();
        EnterPin(user, pin);
        user.SeesPage(IDD_WIZ_CHANGE_KEY_GENERATE);
        user.Next();
        user.Next();
        CloseOnlineWindow(user);
        user.SeesPage(IDD_WIZ_CHANGE_KEY_FINISH);
        user.Finish();
    }
    // The wizard's user is gone by now, which Synchronises needs for its own.
    EXPECT_NE(SignatureKeyOf(contact, pin), oldKey);
    EXPECT_TRUE(Synchronises(contact, pin));
}

/// From the contact list, where the contact is the only one. `answer` is the radio button that says whether
/// the medium is at hand.
void LockKeys(UINT answer)
{
    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_LOCK);
    LockKeysInTheWizard(user, answer);
    // Locking the keys also removes the contact, so the list that held one entry is empty.
    EXPECT_THAT(user.Rows(IDC_CONTACTS_LIST), IsEmpty());
    user.Click(IDOK);
    user.IsDone();
}

int CountContacts()
{
    return qor::CreateBankingObject().GetContacts().GetCount();
}

/// Whether a thief with this copy of anna's key file gets into her bank.
bool BankAdmits(const std::string& keyFileContent)
{
    const auto medium = qor::Create<qor::Security>(progid::kSecurityKeyFile);
    // The content goes into a separate file, so the check neither reads nor changes the contact's
    // own key file.
    medium.Open(TheSandbox().WriteFile("copy.rdh", keyFileContent), kPracticePin);
    const auto customer = qor::Create<qor::Customer>(progid::kCustomer);
    customer.PutProperty(prop::kBankCode, kKeyBank);
    customer.PutProperty(prop::kUserID, "anna");

    const qor::Dialog dialog = qor::CreateBankingObject().CreateDialog(customer, medium);
    (void)dialog.Open(DialogKind::Normal, "");
    // The dialog's state gives the answer; the result of Open is dropped above.
    return dialog.IsOpen();
}

struct UserKeysInAFile : testing::Test {
    // Shows that the copy works before anything is locked. Without this, a later refusal could
    // have some other cause.
    void SetUp() override { ASSERT_TRUE(BankAdmits(copy)); }

    // These are initialised in this order, and each needs the one before: the contact gives the
    // path, and the path the content.
    const qor::Contact contact = NewKeyFileContact();
    const std::string path = contact.GetProperty(prop::kSecurityMediaID);
    const std::string copy = ReadWholeFile(path);
};

TEST_F(UserKeysInAFile, AreChangedAndACopyOfTheOldOnesIsWorthless)
{
    ChangeKeysAndSynchronise(contact, kPracticePin);
    EXPECT_FALSE(BankAdmits(copy));
}

TEST_F(UserKeysInAFile, AreLockedAndWipedFromTheFile)
{
    LockKeys(IDC_LOCK_MEDIUM_YES);
    EXPECT_FALSE(BankAdmits(copy));
    EXPECT_EQ(CountContacts(), 0);

    const auto medium = qor::Create<qor::Security>(progid::kSecurityKeyFile);
    medium.Open(path, kPracticePin);
    // The file survives and still opens with its PIN, but the user's signature key is gone from
    // it.
    EXPECT_EQ(medium.GetKeyStatus(KeyId::UserSignature), KeyStatus::Absent);
}

TEST_F(UserKeysInAFile, AreLockedAfterTheFileHasBeenLost)
{
    // The file has to be lost before the wizard starts. With the answer "no", LockKeysInTheWizard
    // enters no PIN, and the lock is still expected to reach the bank.
    DeleteFileA(path.c_str());
    LockKeys(IDC_LOCK_MEDIUM_NO);
    EXPECT_FALSE(BankAdmits(copy));
    EXPECT_EQ(CountContacts(), 0);
}

TEST(UserKeysOnACard, AreChangedAndTheContactStillSynchronises)
{
    ChangeKeysAndSynchronise(NewCardContact(PracticeCard::RdhWithoutPin), kPracticeRdhCardPin);
}

TEST(UserKeysOnACard, AreLockedAlsoWhenTheCardCannotForgetThem)
{
    NewCardContact(PracticeCard::Ddv);
    LockKeys(IDC_LOCK_MEDIUM_YES);
    // Only the removal of the contact is checked, not what is left on the card.
    EXPECT_EQ(CountContacts(), 0);
}

TEST(AccessByPinTan, IsLockedWithItsPinAndNotWithTheKeyWizard)
{
    SynchronisedPinTanContact(kClassicBank);
    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_LOCK);
    user.Answer(IDS_CONFIRM_BLOCK_PIN, IDYES);
    EnterPin(user);
    EXPECT_EQ(user.Text(IDC_ONLINE_ACTION), "Online PIN sperren");
    CloseOnlineWindow(user);
    // Unlike a lock of the keys, a locked PIN leaves the contact in the list.
    EXPECT_THAT(user.Rows(IDC_CONTACTS_LIST), testing::SizeIs(1));
    user.Click(IDOK);
    user.IsDone();
}

} // namespace
