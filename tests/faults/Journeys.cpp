/*
 * Holds a table of scripted user journeys through the application's wizards and dialogs, and the
 * checks that go with them. Each entry pairs a function that opens a window, a walk that drives it
 * through `User`, a check of what a good day leaves, and a check that compares what the user was
 * told with the bank's record. Helpers that act throw `std::runtime_error` when the screen is not
 * as expected; the `Expect...` helpers record GoogleTest expectations. The one piece of changeable
 * state is `oldBanksKeys`, which `WriteMovedKeyFile` fills and `ExpectNoKeyOfTheOldBankActive`
 * reads, so both have to run in the same process and in that order.
 */
#include "tests/faults/Journeys.h"

#include "admin/HBCIAdminDlg.h"
#include "companions/banks/TanLists.h"
#include "companions/security/Crypto.h"
#include "contactsheet/EditContactSheet.h"
#include "framework/Files.h"
#include "res/ids/Admin.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Online.h"
#include "res/ids/PinTan.h"
#include "tests/harness/BankFiles.h"
#include "tests/journeys/LockKeysSteps.h"
#include "tests/journeys/NewContactSteps.h"
#include "wizards/changekey/ChangeKeyWizard.h"
#include "wizards/newcontact/NewWizard.h"

#include <algorithm>
#include <set>

namespace faults {

// GoogleTest finds this function by argument-dependent lookup and uses it to print a parameter. It
// has to stay in the namespace of `Journey` for that, and outside the unnamed one.
void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.name;
}

namespace {

// The wizard's result is dropped on purpose: whether the walk succeeded is read from the stored
// contact and the bank's record, not from what the wizard returns.
void NewContact(HWND owner)
{
    (void)CNewWizard::RunNewContactWizard(owner);
}

void EditBerta(HWND owner)
{
    // The contact is looked up when the window opens, so berta has to be stored before the journey
    // starts. The sheet is a temporary that lives until `DoModal` has returned.
    CEditContactSheet(StoredContact(kKeyBank, "berta"), owner, CEditContactSheet::StartOn::Contact).DoModal();
}

void ActOnBerta(HWND owner)
{
    CEditContactSheet(StoredContact(kKeyBank, "berta"), owner, CEditContactSheet::StartOn::MoreActions)
        .DoModal();
}

void ActOnBodo(HWND owner)
{
    CEditContactSheet(StoredContact(kClassicBank, "bodo"), owner, CEditContactSheet::StartOn::MoreActions)
        .DoModal();
}

void Administer(HWND owner)
{
    CHBCIAdminDlg(owner).DoModal();
}

/// In the contact list; nothing when it is not listed.
[[nodiscard]] std::optional<int> RowOf(const User& user, const std::string& name)
{
    // The table is fetched anew on each call, so a second call after a change to the list sees the
    // new rows.
    const User::Table rows = user.Rows(IDC_CONTACTS_LIST);
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        // A row matches when one of its cells equals the name as a whole, in whichever column; a
        // cell that merely contains the name does not count.
        return std::find(row.begin(), row.end(), name) != row.end();
    });
    if (found == rows.end())
        return std::nullopt;
    // Counted from zero, as `ClickRow` is given it: a name in the third row yields 2.
    return static_cast<int>(found - rows.begin());
}

void SelectInTheList(User& user, const std::string& name)
{
    const std::optional<int> row = RowOf(user, name);
    // A missing name ends the walk here, so that no other contact is clicked in its place.
    if (!row)
        throw std::runtime_error("The list lacks " + name + '.');
    user.ClickRow(IDC_CONTACTS_LIST, *row);
}

/// From the contact list. `answer` is the radio button that says whether the medium is at hand.
void LockBertasKeys(User& user, UINT answer)
{
    SelectInTheList(user, "berta");
    user.Click(IDC_CONTACTS_LOCK);
    LockKeysInTheWizard(user, answer);
    // Locking also removes the contact, so the list, read again, must no longer show the row that
    // was selected above.
    if (RowOf(user, "berta"))
        throw std::runtime_error("The list still has berta.");
    user.Click(IDOK);
}

void ExpectBertaLocked()
{
    // The contact is gone from the application, while the bank keeps its record of the user and
    // marks it as locked. Both halves are needed: a contact deleted without a lock at the bank
    // would pass the first line alone.
    EXPECT_FALSE(FindContact(kKeyBank, "berta"));
    EXPECT_EQ(KeyBankRecordOf("berta").Get(kBankState), kKeysLocked);
}

/// The lock is told as done only when the bank has locked, and not as failed once the bank has said that it
/// has.
void ExpectLockTold(const Aftermath& left)
{
    // The bank's record decides what is true; the pages that the user saw are measured against it.
    const bool locked = left.after.Get(kBankState) == kKeysLocked;
    EXPECT_FALSE(left.told.Saw(IDD_WIZ_LOCK_KEY_FINISH) && !locked)
        << "The wizard says that the keys are locked, and the bank has not locked them.";
    // An online error that the user has seen lifts this check: the error page is then accepted
    // even though the record says that the keys are locked.
    EXPECT_FALSE(locked && !left.told.SawAnOnlineError() && left.told.Saw(IDD_WIZ_LOCK_KEY_ERROR))
        << "The bank has said that it locked the keys, and the wizard says that it has not.";
}

/// The letter is offered only for keys that the bank has taken, and their submission is not told as failed
/// once the bank has said that it took them.
void ExpectSubmissionTold(const Aftermath& left)
{
    // As with the lock, the bank's record decides. A walk that ended before either page came up
    // passes both checks, since each speaks only about something that was shown.
    const bool taken = left.after.Get(kBankState) == kKeysReleased;
    EXPECT_FALSE(left.told.Saw(IDD_WIZ_INI_LETTER) && !taken)
        << "The wizard offers the letter for keys that the bank has not taken.";
    // The failure is recognised by its text and not by a page number, and an online error seen by
    // the user excuses it, as it does for the lock.
    EXPECT_FALSE(taken && !left.told.SawAnOnlineError() &&
                 left.told.Read(LoadText(IDS_KEY_SUBMISSION_FAILED)))
        << "The bank has said that it took the keys, and the wizard says that it has not.";
}

/// A contact counts as synchronised only with the system id that its bank has issued, and holds the accounts
/// and the TAN procedures that the bank has sent, or those that it held before: none of them is lost by a
/// synchronisation that failed.
void ExpectContactAgreesWithTheBank(const Aftermath& left)
{
    const ContactState& contact = left.contact;
    // Without a stored contact there is nothing that could disagree with the bank, and the
    // properties below are not looked up.
    if (!contact.exists)
        return;
    // `at` throws for a name that the state does not hold, so each property asked for here must be
    // among those recorded in `ContactState`.
    const auto property = [&](std::string_view name) { return contact.properties.at(std::string(name)); };
    // A contact that did not exist before the walk counts as having held empty values. A new
    // contact that has no TAN procedures yet therefore passes as unchanged.
    const auto held = [&](std::string_view name) {
        return left.contactBefore.exists ? left.contactBefore.properties.at(std::string(name)) : "";
    };

    // Only the value "1" means that a synchronisation is still due; an empty property counts as
    // synchronised. The test for a non-empty system id matters, because otherwise an empty id
    // would equal the empty entry of a bank that has issued none.
    if (property(prop::kNeedSynchronisation) != "1") {
        EXPECT_TRUE(!property(prop::kCustomerSystemID).empty() &&
                    property(prop::kCustomerSystemID) == left.after.Get(kIssuedSystemId))
            << "The contact counts as synchronised with the system id \"" << property(prop::kCustomerSystemID)
            << "\", and the bank has issued \"" << left.after.Get(kIssuedSystemId) << "\".";
    }
    // The bank's record holds the number as text, so the contact's count is turned into text for
    // the comparison. If the contact held 0 accounts and the bank has sent "2", then 0 and 2 pass
    // and 1 fails.
    const std::string sentAccounts = left.after.Get(kSentAccounts);
    EXPECT_TRUE(contact.accounts == left.contactBefore.accounts ||
                std::to_string(contact.accounts) == sentAccounts)
        << "The contact holds " << contact.accounts << " accounts; it held " << left.contactBefore.accounts
        << ", and the bank has last sent " << sentAccounts << '.';
    // The lists are compared as whole strings, so their order counts: "900,910" and "910,900" are
    // different.
    const std::string procedures = property(prop::kITANVerfahren);
    EXPECT_TRUE(procedures == held(prop::kITANVerfahren) || procedures == left.after.Get(kSentTanProcedures))
        << "The contact allows the TAN procedures \"" << procedures << "\"; it allowed \""
        << held(prop::kITANVerfahren) << "\", and the bank has last sent \""
        << left.after.Get(kSentTanProcedures) << "\".";
    // The commas around both strings make the search match whole entries. With the procedures
    // "900,910" the text searched is ",900,910,", which contains ",910," but not ",91,". A contact
    // that has chosen nothing passes, as does one that keeps its earlier choice.
    EXPECT_TRUE(property(prop::kSicherheitsfunktion).empty() ||
                property(prop::kSicherheitsfunktion) == held(prop::kSicherheitsfunktion) ||
                ("," + procedures + ",").find("," + property(prop::kSicherheitsfunktion) + ",") !=
                    std::string::npos)
        << "The contact has chosen the TAN procedure \"" << property(prop::kSicherheitsfunktion)
        << "\", which neither it nor the bank knows.";
}

/// A job is told as done only when the bank's record shows it done.
void ExpectPinTanJobsTold(const Aftermath& left)
{
    const std::string lists = TanListStates(left.after);
    // A string of two or more characters is taken as proof that a further list was issued, so this
    // relies on bodo having only one list before the walk.
    EXPECT_FALSE(left.told.SawDone("TAN Liste anfordern") && lists.size() < 2)
        << "The online window says that a TAN list was requested, and the bank has issued none: " << lists;
    // The whole string has to match, because the walk requests a list before it activates one and
    // both have left their mark by then.
    EXPECT_FALSE(left.told.SawDone("TAN-Liste freischalten") && lists != "VA")
        << "The online window says that the TAN list was activated, and the bank's lists are " << lists;
    // A different hash is enough here; that it is the hash of the new PIN is checked by the
    // journey's good day.
    EXPECT_FALSE(left.told.SawDone("Online-PIN ändern") &&
                 left.after.Get(kPinHash) == left.before.Get(kPinHash))
        << "The online window says that the PIN was changed, and the bank holds the old one.";
}

/// A walk that has failed leaves each of the contact's values as it was, or as the walk was to leave it, and
/// changes them all together unless it has told the user of a failure.
void ExpectBertaEditedWholeOrNotAtAll(const Aftermath& left)
{
    // These values must be the ones that the walk of "EditingAContact" types, and berta must start
    // with others. Otherwise a value that nobody has touched would be counted as changed.
    const std::map<std::string, std::string> done = {
        {std::string(prop::kContact), "Hausbank"}, {std::string(prop::kCommunicationsAddressSuffix), "3001"}};
    int changed = 0;
    for (const auto& [name, value] : done) {
        const std::string now = left.contact.properties.at(name);
        const std::string before = left.contactBefore.properties.at(name);
        EXPECT_TRUE(now == before || now == value)
            << "The contact's " << name << " is \"" << now << "\", neither \"" << before << "\" nor \""
            << value << "\".";
        changed += now == value ? 1 : 0;
    }
    // Of the two values, 0 changed means that nothing was stored and 2 that everything was. With
    // the name "Hausbank" stored and the old port kept, the count is 1, which is accepted only if
    // the user has read of a failure. The comparison with 1 fits a map of two entries: with a
    // third, a count of 2 would be partial as well.
    EXPECT_FALSE(changed == 1 && !left.told.ReadOfAFailure())
        << "The sheet has stored a part of the changes, and has not told the user of a failure.";
}

/// Throws when the log tells of an error.
void CloseOnlineWindowAfterSuccess(User& user, const char* failure)
{
    // The window is closed before the log is judged, so a failure leaves no online window open
    // behind the exception. `failure` becomes the message of the exception and must not be null.
    const std::vector<std::string> log = CloseOnlineWindow(user);
    if (std::any_of(log.begin(), log.end(), [](const auto& line) { return line.starts_with(kErrorLine); }))
        throw std::runtime_error(failure);
}

/// Back to the bank's code, which sets the keys on the medium aside as soon as it is changed.
void GoBackToTheBankCode(User& user)
{
    // The number of pages between here and the bank's code depends on where the walk stands, so
    // the page is asked each time. The limit allows eleven steps back and then throws, so that a
    // wizard that stops going back cannot hang the sweep.
    for (int pages = 0; user.Page() != IDD_WIZ_BANK_ID; ++pages) {
        if (pages > 10)
            throw std::runtime_error("The way back does not lead to the bank's code.");
        user.Back();
    }
}

/// The card's transport PIN is replaced only when the user has been told so, and the card is not told to
/// keep a PIN that it has refused.
void ExpectCardPinTold(const Aftermath& left)
{
    // The existence of the card's file is taken as the sign that the transport PIN has been
    // replaced.
    const bool changed = FileExists(CardPath());
    EXPECT_FALSE(left.told.Read(LoadText(IDS_PIN_CHANGED)) && !changed)
        << "The wizard says that the card's PIN is changed, and the card still has its transport PIN.";
    // The card is read only when its file exists, because `&&` stops at a false left side. An
    // empty text from `FailureOf` means that reading went through.
    EXPECT_FALSE(changed && !FailureOf([] { (void)ReadCardKeys(); }).empty())
        << "The card does not take the PIN that the user gave it.";
}

/// The bank whose keys the moved medium holds. It is no practice bank: the medium has come from elsewhere.
constexpr const char* kOldBank = "11111111";
// The journey's entry in the table repeats this name as a literal, so the two have to be changed
// together.
inline const std::string kMovedKeyFile = "moved.rdh";

/// The moduli of the old bank's keys and of the user's keys for it, all four active on the moved medium.
std::set<std::string> oldBanksKeys;

// Opens the file afresh each time, so a caller sees what is on the disk at that moment. The file
// must have been written first.
[[nodiscard]] qor::Security OpenMovedMedium()
{
    auto medium = qor::Create<qor::Security>(progid::kSecurityKeyFile);
    medium.Open(KeyFilePath(kMovedKeyFile), kPassPhrase);
    return medium;
}

/// A key file of anna's from her old bank, with its keys and hers exchanged and active.
void WriteMovedKeyFile()
{
    // An existing file is an error here, so the world must not hold a moved key file when this
    // runs.
    if (const DWORD error = WriteEmptyRdh2File(KeyFilePath(kMovedKeyFile), IfExists::Fail))
        throw std::runtime_error("The moved key file cannot be written: " + std::to_string(error));
    const qor::Security medium = OpenMovedMedium();
    medium.PutProperty(prop::kCountryCode, std::to_string(kCountryGermany));
    medium.PutProperty(prop::kBankCode, kOldBank);
    medium.PutProperty(prop::kBankName, "Alte Bank");
    medium.PutProperty(prop::kUserID, "anna");
    medium.PutProperty(prop::kBankUserID, "ALT");
    // Only the modulus of the generated pair is kept; the rest is dropped, since the user's medium
    // needs nothing but the public part of the bank's keys.
    for (const KeyId key : {KeyId::BankSignature, KeyId::BankCiphering})
        medium.StoreKey(key, 1, 1, practice::GenerateRsaKeyPair(1024).modulus);
    // The user's own keys are made by the medium itself, so their moduli can be learnt only by
    // asking it, as the last loop does.
    for (const KeyId key : {KeyId::UserSignature, KeyId::UserCiphering})
        medium.GenerateKey(key);
    // Each run generates new keys, so the moduli of a file written earlier in the same process are
    // of no use and are dropped.
    oldBanksKeys.clear();
    for (const KeyId key :
         {KeyId::BankSignature, KeyId::BankCiphering, KeyId::UserSignature, KeyId::UserCiphering}) {
        medium.ActivateKey(key);
        oldBanksKeys.insert(medium.GetKeyAttribute(key, KeyItem::Modulus));
    }
}

/// A medium that names another bank than the one of its keys would have the new bank's contact sign and
/// encipher with keys that the bank has never seen, or trust those of a bank that it does not talk to.
void ExpectNoKeyOfTheOldBankActive(const Aftermath& left)
{
    const std::string bank = OpenMovedMedium().GetProperty(prop::kBankCode);
    // While the medium still names its old bank, its old keys rightly remain active. The check
    // begins to matter only once the bank code has changed.
    if (bank == kOldBank)
        return;
    for (const auto& [key, modulus] : left.keys.active) {
        EXPECT_FALSE(oldBanksKeys.contains(modulus))
            << "The key " << static_cast<int>(key) << " of " << kMovedKeyFile << " is that of the bank "
            << kOldBank << " and active, and the medium names the bank " << bank << '.';
    }
}

// The entries are filled by position, in the order of the fields of `Journey`. Fields left off at
// the end take their defaults, but one in the middle must be written out, which is why `nullptr`
// stands for a missing key file before a list of buttons. The lambdas become plain function
// pointers and so cannot capture anything. `BankUser` keeps its bank code by reference: name a
// string there that outlives the table, not a literal, which would bind to a temporary.
const Journey kJourneys[] = {
    {"NewPinTanContactWithItsSynchronisation", NewContact,
     [](User& user) {
         ChooseProcedure(user, IDC_SELECT_PIN_TAN);
         EnterBankAndUser(user, kTwoStepBank);
         NameContact(user);
         user.SeesPage(IDD_WIZ_SYNCHRONIZE);
         user.Next();
         // The PIN may be asked for more than once during a synchronisation, so it is entered for
         // as long as its dialog is in front.
         while (user.Caption() == "PIN-Eingabe")
             EnterPin(user);
         CloseOnlineWindowAfterSuccess(user, "The synchronisation has failed.");
         user.SeesPage(IDD_WIZ_FINISH);
         user.Finish();
     },
     [] {
         const qor::Customer anna = StoredContact(kTwoStepBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kContact), "Mein Kontakt");
         EXPECT_FALSE(anna.IsSet(prop::kNeedSynchronisation));
         EXPECT_EQ(anna.GetUpd().GetAccounts().GetCount(), 2);
     },
     [] {
         return std::vector{ContactFileOf(kTwoStepBank, "anna"), BankFileOf(kTwoStepBank, "anna")};
     },
     BankUser{kTwoStepBank, "anna"},
     [](const Aftermath& left) {
         // A needless reminder does less harm than a missing one, and is what a contact gives that cannot
         // tell.
         const bool reminded = left.told.Saw(IDD_WIZ_FINISH, IDC_FINISH_SYNCHRONIZE_HINT);
         // `exists` is asked before the property is looked up, so `at` is reached only for a
         // stored contact.
         EXPECT_FALSE(left.contact.exists && left.told.Saw(IDD_WIZ_FINISH) && !reminded &&
                      left.contact.properties.at(std::string(prop::kNeedSynchronisation)) == "1")
             << "The last page says nothing of a synchronisation that the contact still needs.";
         // This measures the silence of the last page against the bank's record, and so also
         // covers a walk that left no contact to ask.
         EXPECT_FALSE(left.told.Saw(IDD_WIZ_FINISH) && !reminded && left.after.Get(kIssuedSystemId).empty())
             << "The last page says nothing of a synchronisation, and the bank has synchronised nothing.";
         ExpectContactAgreesWithTheBank(left);
     }},
    {"NewKeyFileContact", NewContact,
     [](User& user) { TakeNewKeyFileRoad(user, KeyFilePath(kNewKeyFile), Rdh2Format()); },
     [] {
         const qor::Customer anna = StoredContact(kKeyBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kSecurityMediaID), KeyFilePath(kNewKeyFile));
         EXPECT_EQ(anna.OpenSecurity(kPassPhrase).GetKeyStatus(KeyId::UserSignature), KeyStatus::Active);
     },
     [] {
         return std::vector{KeyFilePath(kNewKeyFile), ContactFileOf(kKeyBank, "anna"),
                            BankFileOf(kKeyBank, "anna"), IniLetterPath()};
     },
     BankUser{kKeyBank, "anna"},
     [](const Aftermath& left) {
         ExpectSubmissionTold(left);
         // Speaks only about keys that the bank has taken; a key file removed after a submission
         // that did not get that far is accepted.
         EXPECT_FALSE(left.after.Get(kBankState) == kKeysReleased && !FileExists(KeyFilePath(kNewKeyFile)))
             << "The wizard has taken away the key file whose keys the bank holds.";
     },
     "anna.rdh"},
    {"NewContactWithTheBanksKeysFromAFileAndANewBankCode", NewContact,
     [](User& user) {
         ChooseProcedure(user, IDC_SELECT_KEY_FILE);
         OpenKeyFile(user, KeyFilePath(kGivenKeyFile));
         EnterBankAndUser(user, kKeyBank);
         ImportBankKeys(user, KeyFilePath(kRefusedBankKeyFile));
         // While the box is there, the page is not to try the file again.
         user.ClickBehind(kWizardNext);
         user.Answer(IDS_BANK_KEY_FILE_UNREADABLE, IDOK);
         user.SeesPage(IDD_WIZ_BANK_KEYS);
         user.Type(IDC_BANK_KEYS_PATH, KeyFilePath(kBankKeyFile));
         user.Next();
         user.SeesPage(IDD_WIZ_USER_KEYS);
         // Another bank, and back: the keys that the medium holds are no longer to be trusted, and the page
         // imports them again.
         GoBackToTheBankCode(user);
         user.Type(IDC_BANK_ID_CODE, kTwoStepBank);
         user.Next();
         user.SeesPage(IDD_WIZ_USER_ID);
         user.Back();
         EnterBankAndUser(user, kKeyBank);
         user.SeesPage(IDD_WIZ_BANK_KEYS);
         // No path is typed this time, so the page must still hold the one entered on the first
         // visit.
         user.Next();
         SubmitUserKeys(user);
         NameContact(user);
         user.Finish();
     },
     [] {
         const qor::Customer anna = StoredContact(kKeyBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kSecurityMediaID), KeyFilePath(kGivenKeyFile));
         EXPECT_EQ(anna.GetProperty(prop::kBankUserID), "BANK");
         const qor::Security medium = anna.OpenSecurity(kPassPhrase);
         EXPECT_EQ(medium.GetKeyStatus(KeyId::UserSignature), KeyStatus::Active);
         EXPECT_EQ(medium.GetKeyAttribute(KeyId::BankCiphering, KeyItem::Number), "3");
     },
     [] {
         return std::vector{KeyFilePath(kGivenKeyFile), ContactFileOf(kKeyBank, "anna"),
                            BankFileOf(kKeyBank, "anna"), IniLetterPath()};
     },
     BankUser{kKeyBank, "anna"}, ExpectSubmissionTold, "import.rdh"},
    {"NewContactOnAChipCardWithATransportPin",
     NewContact,
     [](User& user) {
         ChooseProcedure(user, IDC_SELECT_CHIP_CARD);
         user.Type(IDC_CARD_PIN, kPracticePin);
         user.Next();
         ReplaceTransportPin(user);
         user.Type(IDC_CARD_PIN, kPracticeRdhCardPin);
         user.Next();
         user.SeesPage(IDD_WIZ_SEL_CONTACT);
         // Rows count from zero, as in `RowOf`, so this is the second slot. The good day expects
         // the contact's medium to be `kCardSlot`, which must name the same one.
         user.ClickRow(IDC_SLOT_LIST, 1);
         user.Next();
         EnterBankAndUser(user, kKeyBank, kCardUserId);
         FetchBankKeys(user);
         SubmitUserKeys(user);
         NameContact(user);
         user.Finish();
     },
     [] {
         const qor::Customer anna = StoredContact(kKeyBank, kCardUserId);
         EXPECT_EQ(anna.GetMediaType(), MediaType::ChipCard);
         EXPECT_EQ(anna.GetProperty(prop::kSecurityProgID), progid::kSecurityRdhCard);
         EXPECT_EQ(anna.GetProperty(prop::kSecurityMediaID), kCardSlot);
         // The key on the card has to be the one that the bank has registered; two different keys
         // would make each later signature fail at the bank.
         EXPECT_EQ(ReadCardKeys().signatureKey, KeyBankRecordOf(kCardUserId).Get(kBankSignatureKey));
         EXPECT_TRUE(ReadCardKeys().active.contains(KeyId::UserSignature));
     },
     [] {
         return std::vector{CardPath(), ContactFileOf(kKeyBank, kCardUserId),
                            BankFileOf(kKeyBank, kCardUserId), IniLetterPath()};
     },
     BankUser{kKeyBank, kCardUserId},
     [](const Aftermath& left) {
         ExpectCardPinTold(left);
         ExpectSubmissionTold(left);
         ExpectContactAgreesWithTheBank(left);
     },
     nullptr,
     {kWizardNext, kWizardFinish, IDOK},
     PracticeCard::RdhWithTransportPin},
    {"ChangingTheBankCodeOfAMediumWithKeys",
     NewContact,
     [](User& user) {
         ChooseProcedure(user, IDC_SELECT_KEY_FILE);
         OpenKeyFile(user, KeyFilePath(kMovedKeyFile));
         // The medium still names `kOldBank`, so entering another bank's code here is the change
         // that this journey is about. The new bank's keys are fetched and the user's keys
         // submitted afterwards, as on a new medium.
         EnterBankAndUser(user, kKeyBank);
         FetchBankKeys(user);
         SubmitUserKeys(user);
         NameContact(user);
         user.Finish();
     },
     [] {
         const qor::Customer anna = StoredContact(kKeyBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kSecurityMediaID), KeyFilePath(kMovedKeyFile));
         const qor::Security medium = anna.OpenSecurity(kPassPhrase);
         EXPECT_EQ(medium.GetProperty(prop::kBankCode), kKeyBank);
         const MediumKeys keys = KeysOn(medium);
         // The bank's two keys and the user's two, all active again after the move. The next line
         // ties the signature key to the new bank's record, so that four old keys would not pass.
         EXPECT_EQ(keys.active.size(), 4U);
         EXPECT_EQ(keys.signatureKey, KeyBankRecordOf("anna").Get(kBankSignatureKey));
     },
     [] {
         return std::vector{KeyFilePath(kMovedKeyFile), ContactFileOf(kKeyBank, "anna"),
                            BankFileOf(kKeyBank, "anna"), IniLetterPath()};
     },
     BankUser{kKeyBank, "anna"},
     [](const Aftermath& left) {
         ExpectSubmissionTold(left);
         ExpectNoKeyOfTheOldBankActive(left);
     },
     "moved.rdh",
     {kWizardNext, kWizardFinish},
     PracticeCard::None,
     WriteMovedKeyFile,
     true},
    {"EditingAContact",
     EditBerta,
     [](User& user) {
         user.Type(IDC_CONTACT_DISPLAY_NAME, "Hausbank");
         user.OpenTab("Verbindung");
         user.Type(IDC_CONNECT_PORT, "3001");
         user.Click(IDOK);
         // The changed connection is also kept on the medium, which is why this question comes
         // after the sheet is confirmed and why the PIN is needed next.
         user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES);
         EnterPin(user);
     },
     [] {
         const qor::Customer berta = StoredContact(kKeyBank, "berta");
         EXPECT_EQ(berta.GetProperty(prop::kContact), "Hausbank");
         EXPECT_EQ(berta.GetProperty(prop::kCommunicationsAddressSuffix), "3001");
         // Only the good day looks at the copy on the medium; the check after a failed walk
         // compares the contact's values alone.
         EXPECT_EQ(berta.OpenSecurity(kPracticePin).GetProperty(prop::kCommunicationsAddressSuffix), "3001");
     },
     [] {
         return std::vector{ContactFileOf(kKeyBank, "berta"), KeyFilePath("berta.rdh")};
     },
     std::nullopt,
     ExpectBertaEditedWholeOrNotAtAll,
     nullptr,
     {IDOK}},
    {"ChangingTheKeys",
     ActOnBerta,
     [](User& user) {
         user.Click(IDC_ACTIONS_CHANGE_KEYS);
         user.SeesPage(IDD_WIZ_CHANGE_KEY_WELCOME);
         user.Next();
         EnterPin(user);
         user.SeesPage(IDD_WIZ_CHANGE_KEY_GENERATE);
         user.Next();
         user.SeesPage(IDD_WIZ_CHANGE_KEY_SEND);
         user.Next();
         // The log is not examined here. A failed submission shows itself in the next line, where
         // the wizard would be on another page than the finishing one.
         CloseOnlineWindow(user);
         user.SeesPage(IDD_WIZ_CHANGE_KEY_FINISH);
         user.Finish();
         // The wizard has returned to the contact sheet, which has nothing of its own to store and
         // is closed by cancelling.
         user.Click(IDCANCEL);
     },
     [] {
         const qor::Security medium = StoredContact(kKeyBank, "berta").OpenSecurity(kPracticePin);
         EXPECT_EQ(medium.GetKeyStatus(KeyId::UserSignature), KeyStatus::Active);
         EXPECT_EQ(medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Version), "2");
         EXPECT_EQ(medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Modulus),
                   KeyBankRecordOf("berta").Get(kBankSignatureKey));
         // The new keys have taken the place of the old ones, so none may still be waiting on the
         // medium.
         EXPECT_EQ(medium.GetKeyStatus(KeyId::NewUserCiphering, KeyStatus::Absent), KeyStatus::Absent);
     },
     [] {
         return std::vector{KeyFilePath("berta.rdh"), BankFileOf(kKeyBank, "berta")};
     },
     BankUser{kKeyBank, "berta"},
     [](const Aftermath& left) {
         // Once the bank has the new keys, the old ones are of no more use: the error page says that the
         // contact may need a new initialisation.
         const std::string held = left.after.Get(kBankSignatureKey);
         const bool changed = held != left.before.Get(kBankSignatureKey);
         // True when the medium's active signature key is the one that the bank holds and no new
         // keys are waiting. This says nothing of a change by itself: if neither side has moved,
         // `followed` is true and `changed` is false, and the finishing page would be wrong.
         const bool followed = !left.keys.newKeysWaiting && left.keys.active.contains(KeyId::UserSignature) &&
                               left.keys.active.at(KeyId::UserSignature) == held;
         EXPECT_FALSE(left.told.Saw(IDD_WIZ_CHANGE_KEY_FINISH) && !(changed && followed))
             << "The wizard says that the keys are changed, and the bank or the medium has not changed them.";
         // The error page is wrong only when both sides have changed. If the bank has the new key
         // and the medium still uses the old one, the error page is what the user should see.
         EXPECT_FALSE(changed && followed && left.told.Saw(IDD_WIZ_CHANGE_KEY_ERROR))
             << "The bank and the medium have changed the keys, and the wizard says that they have not.";
     },
     "berta.rdh",
     {kWizardNext, kWizardFinish, IDC_ACTIONS_CHANGE_KEYS}},
    {"LockingTheKeysWithTheMedium",
     Administer,
     [](User& user) { LockBertasKeys(user, IDC_LOCK_MEDIUM_YES); },
     [] {
         ExpectBertaLocked();
         // With the medium at hand, the lock must reach the key file too, and not just the bank.
         // The journey without the medium neither checks that file nor lists it.
         EXPECT_FALSE(ReadKeys("berta.rdh", kPracticePin).active.contains(KeyId::UserSignature));
     },
     [] {
         return std::vector{KeyFilePath("berta.rdh"), BankFileOf(kKeyBank, "berta"),
                            ContactFileOf(kKeyBank, "berta")};
     },
     BankUser{kKeyBank, "berta"},
     ExpectLockTold,
     "berta.rdh",
     {kWizardNext, kWizardFinish, IDC_CONTACTS_LOCK}},
    {"LockingTheKeysWithoutTheMedium",
     Administer,
     [](User& user) { LockBertasKeys(user, IDC_LOCK_MEDIUM_NO); },
     ExpectBertaLocked,
     [] {
         // The key file is left out because the user says that he does not have the medium, so
         // this walk has no business changing it.
         return std::vector{BankFileOf(kKeyBank, "berta"), ContactFileOf(kKeyBank, "berta")};
     },
     BankUser{kKeyBank, "berta"},
     ExpectLockTold,
     "berta.rdh",
     {kWizardNext, kWizardFinish, IDC_CONTACTS_LOCK}},
    {"SynchronisingAgain",
     Administer,
     [](User& user) {
         SelectInTheList(user, "carla");
         user.Click(IDC_CONTACTS_SYNCHRONISE);
         const std::vector<std::string> log = SeeSynchronisationThrough(user);
         // `SeeSynchronisationThrough` hands back the log itself, so the search for error lines is
         // made here and not by `CloseOnlineWindowAfterSuccess`.
         if (std::any_of(log.begin(), log.end(),
                         [](const auto& line) { return line.starts_with(kErrorLine); }))
             throw std::runtime_error("The synchronisation has failed.");
         user.Click(IDOK);
     },
     [] {
         const qor::Customer carla = StoredContact(kTwoStepBank, "carla");
         EXPECT_FALSE(carla.IsSet(prop::kNeedSynchronisation));
         EXPECT_EQ(carla.GetUpd().GetAccounts().GetCount(), 2);
         EXPECT_EQ(carla.GetProperty(prop::kITANVerfahren), "900,910");
     },
     [] {
         return std::vector{ContactFileOf(kTwoStepBank, "carla"), BankFileOf(kTwoStepBank, "carla")};
     },
     BankUser{kTwoStepBank, "carla"},
     ExpectContactAgreesWithTheBank,
     nullptr,
     {IDC_CONTACTS_SYNCHRONISE, IDOK}},
    {"PinTanJobs",
     ActOnBodo,
     [](User& user) {
         user.Click(IDC_ACTIONS_REQUEST_TAN_LIST);
         user.Answer(IDS_CONFIRM_REQUEST_TAN_LIST, IDYES);
         EnterPin(user);
         CloseOnlineWindowAfterSuccess(user, "The TAN list has not been requested.");

         // The list requested above has to exist before it can be activated, so these two jobs
         // cannot change places.
         user.Click(IDC_ACTIONS_ACTIVATE_TAN_LIST);
         user.Sees("TAN-Liste freischalten");
         user.Type(IDC_OLD_LIST_TAN, "111111");
         user.Type(IDC_NEW_LIST_TAN, "222222");
         user.Type(IDC_TAN_LIST_NUMBER, "2");
         user.Click(IDOK);
         EnterPin(user);
         CloseOnlineWindowAfterSuccess(user, "The TAN list has not been activated.");

         // The PIN is changed last, because the two jobs before it are authorised with the old
         // one.
         user.Click(IDC_ACTIONS_CHANGE_PIN);
         user.Sees("Online-PIN ändern");
         user.Type(IDC_ONLINE_PIN_OLD, kPracticePin);
         user.Type(IDC_ONLINE_PIN_NEW, kNewPin);
         user.Type(IDC_ONLINE_PIN_REPETITION, kNewPin);
         user.Click(IDOK);
         // This job is confirmed with a TAN, a different one from the two typed for the
         // activation, since a TAN is good for a single use.
         EnterTan(user, "333333");
         CloseOnlineWindowAfterSuccess(user, "The PIN has not been changed.");
         user.Click(IDCANCEL);
     },
     [] {
         const practice::Record bodo = BankRecordOf(kClassicBank, "bodo");
         EXPECT_EQ(TanListStates(bodo), "VA");
         // The bank keeps no plain PIN, so the expected value is computed from the new PIN and the
         // salt in bodo's own record.
         EXPECT_EQ(bodo.Get(kPinHash), practice::SaltedHash(kNewPin, bodo.Get("Salt")));
     },
     [] { return std::vector{BankFileOf(kClassicBank, "bodo")}; },
     BankUser{kClassicBank, "bodo"},
     ExpectPinTanJobsTold,
     nullptr,
     {IDC_ACTIONS_REQUEST_TAN_LIST, IDC_ACTIONS_ACTIVATE_TAN_LIST, IDC_ACTIONS_CHANGE_PIN}},
};

} // namespace

// The span refers to the table itself, which lives until the program ends. The entries hold
// vectors that are built at start-up, so call this only once static initialisation is over, not
// from the initialiser of a global in another source file.
std::span<const Journey> Journeys()
{
    return kJourneys;
}

} // namespace faults
