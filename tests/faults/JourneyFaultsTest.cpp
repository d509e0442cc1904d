// What a failure of a component call leaves behind. Each journey is walked once as on a good day, and then
// once more for each place from which it calls the components, with the first call from there failing before
// it does anything; and once more for each call that changes what a bank keeps, with that call failing after
// its work, as a connection does that loses the bank's answer. A place is the method and the callers above
// it: a loop's second call, or a second reading of the same thing, takes the way out that the first took.
// Behind every error box, the button that began the step is pressed once more. With TVQOR_FAIL_EVERY_CALL
// set, every call fails in turn, in both ways.
//
// After each walk nothing may hang, stay disabled or stay alive, and the earlier contacts must still open.
// Beyond that, the files and registry values that the walk does not work on must be as they were, and those
// that it works on as they were or whole; a key file that the walk made must not outlive it unless somebody
// has its keys; every key newly active on a medium must have been taken by the bank or confirmed by the
// user; and what the user was told, and what the contacts hold, must agree with what the bank's own records
// say that it did.
#include "admin/HBCIAdminDlg.h"
#include "companions/banks/TanLists.h"
#include "companions/security/Crypto.h"
#include "companions/segments/Fields.h"
#include "companions/server/Classes.h"
#include "companions/storage/DataFiles.h"
#include "companions/storage/Record.h"
#include "contactsheet/EditContactSheet.h"
#include "customization/Customization.h"
#include "framework/ComError.h"
#include "framework/Files.h"
#include "online/KeyHash.h"
#include "res/ids/Admin.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Online.h"
#include "res/ids/PinTan.h"
#include "tests/harness/BankFiles.h"
#include "tests/harness/Windows.h"
#include "tests/journeys/LockKeysSteps.h"
#include "tests/journeys/NewContactSteps.h"
#include "wizards/changekey/ChangeKeyWizard.h"
#include "wizards/newcontact/NewWizard.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include <prsht.h>

namespace {

namespace fs = std::filesystem;

/// The contacts that are there before every walk. Each has kPracticePin, berta a key file, and bodo and carla
/// have been synchronised: carla with her two accounts and the two-step procedures of her bank.
const struct {
    const std::string& bankCode;
    const char* userId;
} kEarlierContacts[] = {{kClassicBank, "bodo"}, {kKeyBank, "berta"}, {kTwoStepBank, "carla"}};

/// Every key file of the test's world, by its name in the sandbox, with the user at the key bank whose keys
/// it holds. The first is berta's; the walks make the second, and give the third, empty, to a new contact.
const struct {
    const char* name;
    const char* userId;
    const std::string& passPhrase;
} kKeyFiles[] = {{"berta.rdh", "berta", kPracticePin},
                 {"anna.rdh", "anna", kPassPhrase},
                 {"import.rdh", "anna", kPassPhrase}};

const std::string kNewKeyFile = "anna.rdh";
const std::string kGivenKeyFile = "import.rdh";
/// With the key bank's own keys, and with two signature keys, which no medium is to take.
const std::string kBankKeyFile = "bank.pkd";
const std::string kRefusedBankKeyFile = "twice.pkd";

/// Enough to tell the places of a journey apart.
constexpr ULONG kFramesOfAPlace = 10;

/// More than any walk needs to close its windows, unless one of them never closes.
constexpr int kMostDismissals = 40;

// What the key bank keeps of a user. Nothing is enciphered, so it holds only his signature key.
constexpr std::string_view kBankState = "State";
constexpr std::string_view kBankSignatureKey = "SignatureKey";
constexpr std::string_view kKeysReleased = "Released";
constexpr std::string_view kKeysLocked = "Locked";
// What every bank keeps of the parameter data that it last sent a user.
constexpr std::string_view kIssuedSystemId = "SystemId";
constexpr std::string_view kSentAccounts = "SentAccounts";
constexpr std::string_view kSentTanProcedures = "SentTanProcedures";
// What a PIN/TAN bank keeps of a user's secrets.
constexpr std::string_view kPinHash = "PinHash";

constexpr const char* kNewPin = "54321";

/// Empty when the operation succeeds.
std::string FailureOf(auto&& operation)
{
    try {
        operation();
        return "";
    } catch (const _com_error& error) {
        return DescribeError(error);
    } catch (const std::exception& error) {
        return error.what();
    }
}

[[nodiscard]] std::optional<qor::Customer> FindContact(const std::string& bankCode, const std::string& userId)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    const int index = contacts.IndexOf(kCountryGermany, bankCode, userId);
    if (index < 0)
        return std::nullopt;
    return contacts.GetItem(index);
}

[[nodiscard]] qor::Customer StoredContact(const std::string& bankCode, const std::string& userId)
{
    std::optional<qor::Customer> contact = FindContact(bankCode, userId);
    if (!contact)
        throw std::runtime_error("There is no contact " + userId + '.');
    return std::move(*contact);
}

[[nodiscard]] std::string ContactFileOf(const std::string& bankCode, const std::string& userId)
{
    return practice::DataPath(R"(Contacts\280_)" + bankCode + '_' + userId + ".contact");
}

[[nodiscard]] std::string BankFileOf(const std::string& bankCode, const std::string& userId)
{
    return practice::DataPath(R"(Banks\)" + bankCode + '_' + userId + ".user");
}

/// What the bank knows of the user; empty when it has never heard of him.
[[nodiscard]] practice::Record BankRecordOf(const std::string& bankCode, const std::string& userId)
{
    return practice::Record::Load(BankFileOf(bankCode, userId)).value_or(practice::Record());
}

[[nodiscard]] practice::Record KeyBankRecordOf(const std::string& userId)
{
    return BankRecordOf(kKeyBank, userId);
}

/// The state of each of the user's TAN lists, in the order of their numbers: "A" active, "N" waiting, "V"
/// replaced, "S" blocked.
[[nodiscard]] std::string TanListStates(const practice::Record& user)
{
    std::string states;
    for (const practice::Segment& list : practice::TanLists(user).Report("HITAZ"))
        states += practice::GetField(list, "Zustandskennzeichen1");
    return states;
}

/// The keys of a key file that count: its active ones by their place, the signature key whatever its status,
/// by which the bank knows the pair, and whether the new keys of a change wait to take their places.
struct MediumKeys {
    std::map<KeyId, std::string> active;
    std::string signatureKey;
    bool newKeysWaiting = false;
};

[[nodiscard]] MediumKeys KeysOn(const qor::Security& medium)
{
    MediumKeys keys;
    for (const KeyId key :
         {KeyId::UserSignature, KeyId::UserCiphering, KeyId::BankSignature, KeyId::BankCiphering}) {
        if (medium.GetKeyStatus(key, KeyStatus::Absent) == KeyStatus::Active)
            keys.active[key] = medium.GetKeyAttribute(key, KeyItem::Modulus);
    }
    if (medium.GetKeyStatus(KeyId::UserSignature, KeyStatus::Absent) != KeyStatus::Absent)
        keys.signatureKey = medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Modulus);
    keys.newKeysWaiting = std::any_of(std::begin(kNewUserKeys), std::end(kNewUserKeys), [&](KeyId key) {
        return medium.GetKeyStatus(key, KeyStatus::Absent) != KeyStatus::Absent;
    });
    return keys;
}

/// Nothing for a file that is not there.
[[nodiscard]] MediumKeys ReadKeys(const std::string& name, const std::string& passPhrase)
{
    const std::string path = TheSandbox().Path(name);
    if (!FileExists(path))
        return {};
    const auto medium = qor::Create<qor::Security>(progid::kSecurityKeyFile);
    medium.Open(path, passPhrase);
    return KeysOn(medium);
}

/// The RDH card that a new contact is made on, the slot that it takes, and the user at the key bank.
const std::string kCardFile = "Cards\\RDH-TransportPIN.card";
const std::string kCardSlot = "2";
constexpr const char* kCardUserId = "anna";

[[nodiscard]] std::string CardPath()
{
    return practice::DataPath(kCardFile);
}

/// Nothing while the card is as it was issued, with its transport PIN and empty slots. Once it has a PIN of
/// its own, that is the one that the walk gives it.
[[nodiscard]] MediumKeys ReadCardKeys()
{
    if (!FileExists(CardPath()))
        return {};
    const auto medium = qor::Create<qor::Security>(progid::kSecurityRdhCard);
    medium.Open(kCardSlot, kPracticeRdhCardPin);
    return KeysOn(medium);
}

/// The digits of a hash, whatever lies between them.
[[nodiscard]] std::string HexDigitsOf(const std::string& text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    return digits;
}

[[nodiscard]] std::string HashOf(const std::string& modulus)
{
    return HexDigitsOf(HexBytes(PublicKeyHash(modulus)));
}

/// What the user has been told on a walk.
class Told {
public:
    /// Of the window in front.
    void Look(const User& user)
    {
        HWND front = user.Front();
        const int page = front ? user.Page() : 0;
        // From the hash the user goes back to the bank's keys, away with Cancel, or on with Next: then he has
        // confirmed it, whatever happens next.
        if (lookedAtTheHash_ && !dismissing_ && page != IDD_WIZ_VERIFY_HASH && page != IDD_WIZ_BANK_KEYS)
            confirmedHashes_.insert(shownHash_);
        lookedAtTheHash_ = page == IDD_WIZ_VERIFY_HASH;
        // Only keys that are on the medium lead from their page to the user's keys.
        if (lookedAtTheBankKeys_ && page == IDD_WIZ_USER_KEYS)
            wentOnWithBankKeys_ = true;
        lookedAtTheBankKeys_ = page == IDD_WIZ_BANK_KEYS;
        dismissing_ = false;

        if (!front)
            return;
        if (page) {
            std::set<int>& shown = pages_[page];
            shown.clear();
            for (HWND control : DescendantsOf(PropSheet_GetCurrentPageHwnd(front))) {
                if (IsWindowVisible(control))
                    shown.insert(GetDlgCtrlID(control));
            }
            if (page == IDD_WIZ_VERIFY_HASH)
                shownHash_ = HexDigitsOf(user.Text(IDC_VERIFY_HASH));
        } else if (user.IsVisible(IDC_ONLINE_LOG)) {
            OnlineWindow& window = online_[front];
            window.action = user.Text(IDC_ONLINE_ACTION);
            window.log = ReadLog(user);
            lastLog_ = window.log;
            read_.insert(lastLog_.begin(), lastLog_.end());
        } else {
            read_.insert(DescribeWindow(front));
        }
    }

    [[nodiscard]] bool Saw(int page) const { return pages_.contains(page); }

    /// Whether the page showed this control when the user last saw it.
    [[nodiscard]] bool Saw(int page, int control) const
    {
        return Saw(page) && pages_.at(page).contains(control);
    }

    /// Whether the user has gone on from the bank's keys to his own, with the keys that the medium had or
    /// took there.
    [[nodiscard]] bool WentOnWithBankKeys() const { return wentOnWithBankKeys_; }

    /// The user is about to close the window in front with the least consequence.
    void Dismissing() { dismissing_ = true; }

    /// Whether the user has gone on from the page that showed this hash.
    [[nodiscard]] bool Confirmed(const std::string& hash) const { return confirmedHashes_.contains(hash); }

    /// Whether the online window that the user saw last has said that something went wrong. Unless it has,
    /// the application has understood the bank's answer.
    [[nodiscard]] bool SawAnOnlineError() const { return HasAnError(lastLog_); }

    /// Whether an online window for this action has said that something went wrong, after which the
    /// application may not know what the bank did.
    [[nodiscard]] bool SawAnErrorIn(const std::string& action) const
    {
        return std::any_of(online_.begin(), online_.end(), [&](const auto& each) {
            return each.second.action == action && HasAnError(each.second.log);
        });
    }

    /// Whether an online window for this action has ended, as far as its log says, with all done.
    [[nodiscard]] bool SawDone(const std::string& action) const
    {
        return std::any_of(online_.begin(), online_.end(), [&](const auto& each) {
            const OnlineWindow& window = each.second;
            return window.action == action && !HasAnError(window.log) &&
                   std::find(window.log.begin(), window.log.end(), LoadText(IDS_ONLINE_DONE)) !=
                       window.log.end();
        });
    }

    /// In a line of an online window or in another window without pages, such as a message box.
    [[nodiscard]] bool Read(const std::string& text) const
    {
        return std::any_of(read_.begin(), read_.end(),
                           [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
    }

    /// Whether a message box or an online window has told of a failure of a component.
    [[nodiscard]] bool ReadOfAFailure() const { return Read(kPracticeFailure) || Read(kLostAnswer); }

    static inline const std::string kPracticeFailure = "Die Komponente versagt hier zur Probe.";
    static inline const std::string kLostAnswer = "Die Antwort der Komponente ist verloren gegangen.";

private:
    struct OnlineWindow {
        std::string action;
        std::vector<std::string> log;
    };

    static bool HasAnError(const std::vector<std::string>& log)
    {
        return std::any_of(log.begin(), log.end(),
                           [](const std::string& line) { return line.starts_with(kErrorLine); });
    }

    std::map<int, std::set<int>> pages_;
    bool lookedAtTheHash_ = false;
    bool lookedAtTheBankKeys_ = false;
    bool wentOnWithBankKeys_ = false;
    bool dismissing_ = false;
    std::string shownHash_;
    std::set<std::string> confirmedHashes_;
    std::map<HWND, OnlineWindow> online_;
    std::set<std::string> read_;
    std::vector<std::string> lastLog_;
};

/// A contact as far as a walk may change it.
struct ContactState {
    bool exists = false;
    std::map<std::string, std::string> properties;
    int accounts = 0;
};

/// What counts of a contact, as its wrappers read it.
[[nodiscard]] ContactState StateOf(const std::string& bankCode, const std::string& userId)
{
    ContactState state;
    const std::optional<qor::Customer> contact = FindContact(bankCode, userId);
    if (!contact)
        return state;
    state.exists = true;
    for (const std::string_view name :
         {prop::kContact, prop::kCommunicationsAddressSuffix, prop::kNeedSynchronisation,
          prop::kCustomerSystemID, prop::kITANVerfahren, prop::kSicherheitsfunktion})
        state.properties[std::string(name)] = contact->TryGetProperty(name);
    state.accounts = contact->GetUpd().GetAccounts().GetCount();
    return state;
}

/// The user of a bank whom a journey's requests are about.
struct BankUser {
    const std::string& bankCode;
    const char* userId;
};

/// What a walk has left of the user whom its bank request is about, at his bank, on his key file and in his
/// contact.
struct Aftermath {
    const Told& told;
    practice::Record before;
    practice::Record after;
    MediumKeys keys;
    ContactState contactBefore;
    ContactState contact;
};

struct Journey {
    const char* name;
    /// The application, with windows owned by `owner`.
    void (*start)(HWND owner);
    /// Throws std::runtime_error where the user sees something else than on a good day.
    void (*walk)(User& user);
    /// What a walk that went as on a good day has left.
    void (*expectDone)();
    /// The full paths of the files that the walk may change, create or remove.
    std::vector<std::string> (*worksOn)();
    /// Nothing when the walk sends no bank anything that it keeps.
    std::optional<BankUser> bankUser;
    /// That the user was told what the bank did, and that the contact holds it.
    void (*expectTruth)(const Aftermath& left);
    /// The key file of the bank user, if he has one.
    const char* keyFile = nullptr;
    /// The buttons that begin the steps that may end in an error box.
    std::vector<UINT> again = {kWizardNext, kWizardFinish};
    /// In the reader from before the walk.
    PracticeCard card = PracticeCard::None;
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.name;
}

void NewContact(HWND owner)
{
    (void)CNewWizard::RunNewContactWizard(owner);
}

void EditBerta(HWND owner)
{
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
    const User::Table rows = user.Rows(IDC_CONTACTS_LIST);
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        return std::find(row.begin(), row.end(), name) != row.end();
    });
    if (found == rows.end())
        return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

void SelectInTheList(User& user, const std::string& name)
{
    const std::optional<int> row = RowOf(user, name);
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
    if (RowOf(user, "berta"))
        throw std::runtime_error("The list still has berta.");
    user.Click(IDOK);
}

void ExpectBertaLocked()
{
    EXPECT_FALSE(FindContact(kKeyBank, "berta"));
    EXPECT_EQ(KeyBankRecordOf("berta").Get(kBankState), kKeysLocked);
}

/// The lock is told as done only when the bank has locked, and not as failed once the bank has said that it
/// has.
void ExpectLockTold(const Aftermath& left)
{
    const bool locked = left.after.Get(kBankState) == kKeysLocked;
    EXPECT_FALSE(left.told.Saw(IDD_WIZ_LOCK_KEY_FINISH) && !locked)
        << "The wizard says that the keys are locked, and the bank has not locked them.";
    EXPECT_FALSE(locked && !left.told.SawAnOnlineError() && left.told.Saw(IDD_WIZ_LOCK_KEY_ERROR))
        << "The bank has said that it locked the keys, and the wizard says that it has not.";
}

/// The letter is offered only for keys that the bank has taken, and their submission is not told as failed
/// once the bank has said that it took them.
void ExpectSubmissionTold(const Aftermath& left)
{
    const bool taken = left.after.Get(kBankState) == kKeysReleased;
    EXPECT_FALSE(left.told.Saw(IDD_WIZ_INI_LETTER) && !taken)
        << "The wizard offers the letter for keys that the bank has not taken.";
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
    if (!contact.exists)
        return;
    const auto property = [&](std::string_view name) { return contact.properties.at(std::string(name)); };
    const auto held = [&](std::string_view name) {
        return left.contactBefore.exists ? left.contactBefore.properties.at(std::string(name)) : "";
    };

    if (property(prop::kNeedSynchronisation) != "1") {
        EXPECT_TRUE(!property(prop::kCustomerSystemID).empty() &&
                    property(prop::kCustomerSystemID) == left.after.Get(kIssuedSystemId))
            << "The contact counts as synchronised with the system id \"" << property(prop::kCustomerSystemID)
            << "\", and the bank has issued \"" << left.after.Get(kIssuedSystemId) << "\".";
    }
    const std::string sentAccounts = left.after.Get(kSentAccounts);
    EXPECT_TRUE(contact.accounts == left.contactBefore.accounts ||
                std::to_string(contact.accounts) == sentAccounts)
        << "The contact holds " << contact.accounts << " accounts; it held " << left.contactBefore.accounts
        << ", and the bank has last sent " << sentAccounts << '.';
    const std::string procedures = property(prop::kITANVerfahren);
    EXPECT_TRUE(procedures == held(prop::kITANVerfahren) || procedures == left.after.Get(kSentTanProcedures))
        << "The contact allows the TAN procedures \"" << procedures << "\"; it allowed \""
        << held(prop::kITANVerfahren) << "\", and the bank has last sent \""
        << left.after.Get(kSentTanProcedures) << "\".";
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
    EXPECT_FALSE(left.told.SawDone("TAN Liste anfordern") && lists.size() < 2)
        << "The online window says that a TAN list was requested, and the bank has issued none: " << lists;
    EXPECT_FALSE(left.told.SawDone("TAN-Liste freischalten") && lists != "VA")
        << "The online window says that the TAN list was activated, and the bank's lists are " << lists;
    EXPECT_FALSE(left.told.SawDone("Online-PIN ändern") &&
                 left.after.Get(kPinHash) == left.before.Get(kPinHash))
        << "The online window says that the PIN was changed, and the bank holds the old one.";
}

/// A walk that has failed leaves each of the contact's values as it was, or as the walk was to leave it, and
/// changes them all together unless it has told the user of a failure.
void ExpectBertaEditedWholeOrNotAtAll(const Aftermath& left)
{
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
    EXPECT_FALSE(changed == 1 && !left.told.ReadOfAFailure())
        << "The sheet has stored a part of the changes, and has not told the user of a failure.";
}

[[nodiscard]] std::string KeyFilePath(const std::string& name)
{
    return TheSandbox().Path(name);
}

[[nodiscard]] std::string IniLetterPath()
{
    return JoinPath(TheSandbox().Documents(), "IniBrief.html");
}

/// Throws when the log tells of an error.
void CloseOnlineWindowAfterSuccess(User& user, const char* failure)
{
    const std::vector<std::string> log = CloseOnlineWindow(user);
    if (std::any_of(log.begin(), log.end(), [](const auto& line) { return line.starts_with(kErrorLine); }))
        throw std::runtime_error(failure);
}

/// Back to the bank's code, which sets the keys on the medium aside as soon as it is changed.
void GoBackToTheBankCode(User& user)
{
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
    const bool changed = FileExists(CardPath());
    EXPECT_FALSE(left.told.Read(LoadText(IDS_PIN_CHANGED)) && !changed)
        << "The wizard says that the card's PIN is changed, and the card still has its transport PIN.";
    EXPECT_FALSE(changed && FailureOf([] { (void)ReadCardKeys(); }) != "")
        << "The card does not take the PIN that the user gave it.";
}

const Journey kJourneys[] = {
    {"NewPinTanContactWithItsSynchronisation", NewContact,
     [](User& user) {
         ChooseProcedure(user, IDC_SELECT_PIN_TAN);
         EnterBankAndUser(user, kTwoStepBank);
         NameContact(user);
         user.SeesPage(IDD_WIZ_SYNCHRONIZE);
         user.Next();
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
         EXPECT_FALSE(left.contact.exists && left.told.Saw(IDD_WIZ_FINISH) && !reminded &&
                      left.contact.properties.at(std::string(prop::kNeedSynchronisation)) == "1")
             << "The last page says nothing of a synchronisation that the contact still needs.";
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
    {"EditingAContact",
     EditBerta,
     [](User& user) {
         user.Type(IDC_CONTACT_DISPLAY_NAME, "Hausbank");
         user.OpenTab("Verbindung");
         user.Type(IDC_CONNECT_PORT, "3001");
         user.Click(IDOK);
         user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES);
         EnterPin(user);
     },
     [] {
         const qor::Customer berta = StoredContact(kKeyBank, "berta");
         EXPECT_EQ(berta.GetProperty(prop::kContact), "Hausbank");
         EXPECT_EQ(berta.GetProperty(prop::kCommunicationsAddressSuffix), "3001");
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
         CloseOnlineWindow(user);
         user.SeesPage(IDD_WIZ_CHANGE_KEY_FINISH);
         user.Finish();
         user.Click(IDCANCEL);
     },
     [] {
         const qor::Security medium = StoredContact(kKeyBank, "berta").OpenSecurity(kPracticePin);
         EXPECT_EQ(medium.GetKeyStatus(KeyId::UserSignature), KeyStatus::Active);
         EXPECT_EQ(medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Version), "2");
         EXPECT_EQ(medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Modulus),
                   KeyBankRecordOf("berta").Get(kBankSignatureKey));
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
         const bool followed = !left.keys.newKeysWaiting && left.keys.active.contains(KeyId::UserSignature) &&
                               left.keys.active.at(KeyId::UserSignature) == held;
         EXPECT_FALSE(left.told.Saw(IDD_WIZ_CHANGE_KEY_FINISH) && !(changed && followed))
             << "The wizard says that the keys are changed, and the bank or the medium has not changed them.";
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

         user.Click(IDC_ACTIONS_ACTIVATE_TAN_LIST);
         user.Sees("TAN-Liste freischalten");
         user.Type(IDC_OLD_LIST_TAN, "111111");
         user.Type(IDC_NEW_LIST_TAN, "222222");
         user.Type(IDC_TAN_LIST_NUMBER, "2");
         user.Click(IDOK);
         EnterPin(user);
         CloseOnlineWindowAfterSuccess(user, "The TAN list has not been activated.");

         user.Click(IDC_ACTIONS_CHANGE_PIN);
         user.Sees("Online-PIN ändern");
         user.Type(IDC_ONLINE_PIN_OLD, kPracticePin);
         user.Type(IDC_ONLINE_PIN_NEW, kNewPin);
         user.Type(IDC_ONLINE_PIN_REPETITION, kNewPin);
         user.Click(IDOK);
         EnterTan(user, "333333");
         CloseOnlineWindowAfterSuccess(user, "The PIN has not been changed.");
         user.Click(IDCANCEL);
     },
     [] {
         const practice::Record bodo = BankRecordOf(kClassicBank, "bodo");
         EXPECT_EQ(TanListStates(bodo), "VA");
         EXPECT_EQ(bodo.Get(kPinHash), practice::SaltedHash(kNewPin, bodo.Get("Salt")));
     },
     [] { return std::vector{BankFileOf(kClassicBank, "bodo")}; },
     BankUser{kClassicBank, "bodo"},
     ExpectPinTanJobsTold,
     nullptr,
     {IDC_ACTIONS_REQUEST_TAN_LIST, IDC_ACTIONS_ACTIVATE_TAN_LIST, IDC_ACTIONS_CHANGE_PIN}},
};

/// A window of the desktop's, such as the Control Panel's, that the journey's windows belong to.
class Owner : NonCopyable {
public:
    Owner()
        : window_(CreateWindowExA(0, "Static", "Systemsteuerung", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                  nullptr, nullptr, nullptr, nullptr))
    {}
    ~Owner() { DestroyWindow(window_); }

    [[nodiscard]] HWND Handle() const noexcept { return window_; }

private:
    HWND window_;
};

/// Every value below the key, by its path.
void ReadRegistryValues(HKEY key, const std::string& path, std::map<std::string, std::string>& values)
{
    char name[256];
    BYTE data[4096];
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = sizeof name;
        DWORD dataLength = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS)
            break;
        values[path + '\\' + name] = std::to_string(type) + ':' + std::string(data, data + dataLength);
    }
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = sizeof name;
        if (RegEnumKeyExA(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY subkey = nullptr;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &subkey) == ERROR_SUCCESS) {
            ReadRegistryValues(subkey, path + '\\' + name, values);
            RegCloseKey(subkey);
        }
    }
}

/// Those of the user that the applet and its components may write.
[[nodiscard]] std::map<std::string, std::string> ProductValues()
{
    std::map<std::string, std::string> values;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kProductKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        ReadRegistryValues(key, kProductKey, values);
        RegCloseKey(key);
    }
    return values;
}

/// What became of a file on a walk.
enum class Change { Created, Changed, Removed };

/// The files of the test's world, so that every walk begins where the first did and makes the same calls.
class Snapshot : NonCopyable {
public:
    explicit Snapshot(const std::string& folder)
        : folder_(ToWide(folder)), copy_(folder_ / L"Before"), values_(ProductValues())
    {
        fs::create_directory(copy_);
        for (const fs::path& entry : Entries())
            fs::copy(entry, copy_ / entry.filename(), fs::copy_options::recursive);
    }

    void Restore() const
    {
        for (const fs::path& entry : Entries())
            fs::remove_all(entry);
        for (const fs::directory_entry& entry : fs::directory_iterator(copy_))
            fs::copy(entry.path(), folder_ / entry.path().filename(), fs::copy_options::recursive);
    }

    /// The full paths of the files that are new, gone or not as they were.
    [[nodiscard]] std::map<std::string, Change> Changes() const
    {
        const std::map<fs::path, std::string> before = Contents({copy_});
        const std::map<fs::path, std::string> now = Contents(Entries());
        std::map<std::string, Change> changes;
        const auto note = [&](const fs::path& path, Change change) {
            changes[ToNarrow((folder_ / path).wstring())] = change;
        };
        for (const auto& [path, content] : now) {
            const auto found = before.find(path);
            if (found == before.end())
                note(path, Change::Created);
            else if (found->second != content)
                note(path, Change::Changed);
        }
        for (const auto& [path, content] : before) {
            if (!now.contains(path))
                note(path, Change::Removed);
        }
        return changes;
    }

    /// The registry values that are new, gone or not as they were.
    [[nodiscard]] std::set<std::string> ChangedValues() const
    {
        const std::map<std::string, std::string> now = ProductValues();
        std::set<std::string> changed;
        for (const auto& [name, data] : now) {
            if (const auto found = values_.find(name); found == values_.end() || found->second != data)
                changed.insert(name);
        }
        for (const auto& [name, data] : values_) {
            if (!now.contains(name))
                changed.insert(name);
        }
        return changed;
    }

private:
    /// All but the copy and TEMP.
    [[nodiscard]] std::vector<fs::path> Entries() const
    {
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            if (entry.path() != copy_ && entry.path().filename() != L"Temp")
                entries.push_back(entry.path());
        }
        return entries;
    }

    /// Of every file below these entries, by its path below the folder or the copy.
    [[nodiscard]] std::map<fs::path, std::string> Contents(const std::vector<fs::path>& entries) const
    {
        std::map<fs::path, std::string> contents;
        const auto add = [&](const fs::path& file) {
            const fs::path& base = file.native().starts_with(copy_.native()) ? copy_ : folder_;
            contents[file.lexically_relative(base)] = ReadWholeFile(ToNarrow(file.wstring()));
        };
        for (const fs::path& entry : entries) {
            if (fs::is_regular_file(entry))
                add(entry);
            else if (entry == copy_ || fs::is_directory(entry)) {
                for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry)) {
                    if (file.is_regular_file())
                        add(file.path());
                }
            }
        }
        return contents;
    }

    fs::path folder_;
    fs::path copy_;
    std::map<std::string, std::string> values_;
};

/// By its name in the sandbox.
[[nodiscard]] const std::string& PassPhraseOf(const std::string& keyFile)
{
    return std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                        [&](const auto& each) { return each.name == keyFile; })
        ->passPhrase;
}

/// Empty when the file is whole: a file of the components that they can read, a key file that opens, a
/// letter with its end.
[[nodiscard]] std::string DamageOf(const std::string& path)
{
    if (path.ends_with(".rdh")) {
        const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                       [&](const auto& each) { return KeyFilePath(each.name) == path; });
        return file == std::end(kKeyFiles) ? ""
                                           : FailureOf([&] { (void)ReadKeys(file->name, file->passPhrase); });
    }
    if (path == CardPath())
        return FailureOf([] { (void)ReadCardKeys(); });
    if (path.ends_with(".html"))
        return ReadWholeFile(path).find("</html>") == std::string::npos ? "It ends before </html>." : "";
    return FailureOf([&] { (void)practice::Record::Load(path); });
}

/// A message box with the error or the warning icon.
[[nodiscard]] bool IsErrorBox(HWND window)
{
    // The ids of a message box's icon and text.
    constexpr int kBoxIcon = 0x440;
    constexpr int kBoxText = 0xFFFF;
    const UINT icon = TheSandbox().messageStyle & MB_ICONMASK;
    return window && GetDlgItem(window, kBoxIcon) && GetDlgItem(window, kBoxText) &&
           (icon == MB_ICONERROR || icon == MB_ICONEXCLAMATION);
}

/// How a call is made to fail.
enum class Fault {
    /// Before it does anything.
    Before,
    /// After it has done its work, which has changed what a bank keeps.
    After,
};

/// A call that is to fail, by its number in the walk.
struct FailingCall {
    int number;
    Fault fault;
};

std::ostream& operator<<(std::ostream& out, const FailingCall& call)
{
    return out << "Call " << call.number << (call.fault == Fault::After ? ", failing after its work," : "");
}

class JourneyFaults : public testing::TestWithParam<Journey> {
protected:
    JourneyFaults()
    {
        // Hundreds of key files are opened, and as many PINs checked.
        practice::stretchingRounds = 1000;
        for (const practice::Class& served : practice::Classes())
            linkedIn_.emplace_back(served.id, served.make);
        SynchroniseQuietly(NewPinTanContact(kClassicBank, "bodo"));
        SynchroniseQuietly(NewPinTanContact(kTwoStepBank, "carla"));
        {
            const qor::Contact bertasContact = NewKeyFileContact("berta");
            SynchroniseQuietly(bertasContact);
            const qor::Security berta = bertasContact.OpenSecurity(kPracticePin);
            for (const KeyId key : {KeyId::BankSignature, KeyId::BankCiphering})
                importable_.insert(berta.GetKeyAttribute(key, KeyItem::Modulus));
            (void)TheSandbox().WriteFile(kBankKeyFile, BankKeyFileOf(berta));
        }
        EXPECT_EQ(WriteEmptyRdh1File(KeyFilePath(kGivenKeyFile)), DWORD{ERROR_SUCCESS});
        (void)TheSandbox().WriteFile(kRefusedBankKeyFile, BankKeySegment("S") + BankKeySegment("S", "other"));
        for (const auto& file : kKeyFiles)
            keysBefore_[file.name] = ReadKeys(file.name, file.passPhrase);
        keysBefore_[kCardFile] = ReadCardKeys();
        if (GetParam().card != PracticeCard::None)
            InsertPracticeCard(GetParam().card);
        snapshot_.emplace(TheSandbox().Path(""));
        objects_ = practice::liveObjects;
    }

    ~JourneyFaults() override
    {
        practice::beforeEveryCall = nullptr;
        practice::afterEveryCall = nullptr;
        practice::stretchingRounds = practice::kStretchingRounds;
    }

    /// The calls that are to fail, in order: the first from each place, or every one; and after its work,
    /// each that changes what a bank keeps.
    [[nodiscard]] std::vector<FailingCall> CallsToFail(const Journey& journey)
    {
        std::vector<FailingCall> failing;
        std::set<ULONG> places;
        const bool everyCall = GetEnvironmentVariableA("TVQOR_FAIL_EVERY_CALL", nullptr, 0) > 0;
        struct Running {
            int number;
            ULONG place;
            std::string banks;
        };
        std::vector<Running> running;
        int calls = 0;
        practice::beforeEveryCall = [&] {
            void* frames[kFramesOfAPlace];
            ULONG place = 0;
            RtlCaptureStackBackTrace(1, kFramesOfAPlace, frames, &place);
            ++calls;
            if (places.insert(place).second || everyCall)
                failing.push_back({calls, Fault::Before});
            running.push_back({calls, place, ReadEveryFile(practice::DataPath("Banks"))});
        };
        practice::afterEveryCall = [&](HRESULT result) {
            const Running call = running.back();
            running.pop_back();
            if (SUCCEEDED(result) && ReadEveryFile(practice::DataPath("Banks")) != call.banks)
                failing.push_back({call.number, Fault::After});
        };
        const auto& [bankCode, userId] = TheUserOf(journey);
        bankBefore_ = BankRecordOf(bankCode, userId);
        contactBefore_ = StateOf(bankCode, userId);
        Told told;
        EXPECT_TRUE(Walk(journey, {0, Fault::Before}, told))
            << "The journey does not go through on a good day.";
        practice::beforeEveryCall = nullptr;
        practice::afterEveryCall = nullptr;
        journey.expectDone();
        ExpectSoundAfter(journey, told, {0, Fault::Before});
        Restore();
        totalCalls_ = calls;
        return failing;
    }

    /// Whether the user got through as on a good day. Either way, every window is closed afterwards.
    bool Walk(const Journey& journey, const FailingCall& failing, Told& told)
    {
        bool walked = true;
        User user([&] { journey.start(owner_.Handle()); });
        user.Watches([&] { told.Look(user); });
        try {
            journey.walk(user);
        } catch (const std::runtime_error&) {
            walked = false;
        }
        for (int dismissals = 0; !user.HasLeft() && dismissals < kMostDismissals; ++dismissals) {
            walked = false;
            told.Look(user);
            if (HWND front = user.Front(); front && !IsWindowEnabled(front)) {
                ADD_FAILURE() << failing << " left this disabled: " << DescribeWindow(front);
                EnableWindow(front, TRUE);
            }
            if (IsErrorBox(user.Front()))
                ClickAgainBehind(user, journey, told);
            told.Dismissing();
            // Going on with keys that the bank may never have seen is no way to close a window.
            if (user.Reads(LoadText(IDS_KEY_SUBMISSION_FAILED)))
                user.Answer(IDS_KEY_SUBMISSION_FAILED, IDNO);
            else
                user.Dismiss();
        }
        EXPECT_TRUE(user.HasLeft()) << failing << " left this open: " << DescribeWindow(user.Front());
        // The layer hands what no handler caught to the caller of DoModal, whose own handler shows it.
        if (!FailureOf([&] { user.IsDone(); }).empty())
            walked = false;
        EXPECT_TRUE(IsWindowEnabled(owner_.Handle())) << failing << " left the owner disabled.";
        return walked;
    }

    /// Once more, behind the box, with the button that began what failed. A window that still takes the
    /// click must not run the step again with what it knew before the box.
    void ClickAgainBehind(User& user, const Journey& journey, Told& told)
    {
        for (const UINT button : journey.again) {
            try {
                user.ClickBehind(button);
            } catch (const std::runtime_error&) {
                // Not behind this box.
                continue;
            }
            ++clicksBehind_;
            told.Look(user);
            if (!IsErrorBox(user.Front()))
                return;
        }
    }

    void ExpectSoundAfter(const Journey& journey, const Told& told, const FailingCall& failing)
    {
        SCOPED_TRACE(testing::Message() << failing << " failed.");
        ExpectOnlyItsFilesChanged(journey);
        ExpectNoKeyFileLeftUnused(told);
        ExpectNoKeyActivatedUnasked(told);
        if (journey.expectTruth) {
            const auto& [bankCode, userId] = TheUserOf(journey);
            journey.expectTruth({.told = told,
                                 .before = bankBefore_,
                                 .after = BankRecordOf(bankCode, userId),
                                 .keys = journey.keyFile
                                             ? ReadKeys(journey.keyFile, PassPhraseOf(journey.keyFile))
                                             : MediumKeys(),
                                 .contactBefore = contactBefore_,
                                 .contact = StateOf(bankCode, userId)});
        }
        ExpectNothingBroken(failing);
    }

    /// Those that the walk does not work on are as they were, and those that it does are whole.
    void ExpectOnlyItsFilesChanged(const Journey& journey) const
    {
        const std::vector<std::string> worksOn = journey.worksOn();
        for (const auto& [path, change] : snapshot_->Changes()) {
            if (std::find(worksOn.begin(), worksOn.end(), path) == worksOn.end()) {
                ADD_FAILURE() << "The walk has changed " << path << '.';
            } else if (change != Change::Removed) {
                EXPECT_EQ(DamageOf(path), "") << "The walk has left " << path << " damaged.";
            } else {
                EXPECT_FALSE(path.ends_with(".rdh"))
                    << "The walk has taken away the key file " << path << '.';
            }
        }
        for (const std::string& value : snapshot_->ChangedValues())
            ADD_FAILURE() << "The walk has changed the registry value " << value << '.';
    }

    /// A key file that the walk has made is of use only to a contact, or to a bank that holds its keys or
    /// may hold them: once they have gone to the bank, a failure does not tell whether it has them.
    void ExpectNoKeyFileLeftUnused(const Told& told) const
    {
        const bool bankMayHoldThem = told.SawAnErrorIn("Übermitteln der Kundenschlüssel");
        for (const auto& [path, change] : snapshot_->Changes()) {
            const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                           [&](const auto& each) { return KeyFilePath(each.name) == path; });
            if (change != Change::Created || file == std::end(kKeyFiles))
                continue;
            const std::optional<qor::Customer> contact = FindContact(kKeyBank, file->userId);
            const bool inUse = contact && contact->TryGetProperty(prop::kSecurityMediaID) == path;
            MediumKeys keys;
            (void)FailureOf([&] { keys = ReadKeys(file->name, file->passPhrase); });
            const std::string held = KeyBankRecordOf(file->userId).Get(kBankSignatureKey);
            EXPECT_TRUE(inUse || bankMayHoldThem || (!held.empty() && held == keys.signatureKey))
                << "The walk has made the key file " << path
                << ", and left it behind with keys that nobody has.";
        }
    }

    /// A key that is new on a medium is active only when the bank holds its pair or, for a key of the bank,
    /// the user has gone on from the page that showed its hash, or has imported it from the bank's file.
    void ExpectNoKeyActivatedUnasked(const Told& told) const
    {
        const auto expectGranted = [&](const std::string& medium, const std::string& userId, auto&& read) {
            MediumKeys keys;
            const std::string failure = FailureOf([&] { keys = read(); });
            EXPECT_EQ(failure, "") << medium << " cannot be read.";
            const MediumKeys& before = keysBefore_.at(medium);
            const std::string heldByTheBank = KeyBankRecordOf(userId).Get(kBankSignatureKey);
            for (const auto& [key, modulus] : keys.active) {
                const auto earlier = before.active.find(key);
                if (earlier != before.active.end() && earlier->second == modulus)
                    continue;
                const bool granted = key == KeyId::BankSignature || key == KeyId::BankCiphering
                                         ? IsConfirmed(told, keys, key)
                                         : !heldByTheBank.empty() && heldByTheBank == keys.signatureKey;
                EXPECT_TRUE(granted) << "The key " << static_cast<int>(key) << " of " << medium
                                     << " is active unasked.";
            }
        };
        for (const auto& file : kKeyFiles)
            expectGranted(file.name, file.userId, [&] { return ReadKeys(file.name, file.passPhrase); });
        expectGranted(kCardFile, kCardUserId, ReadCardKeys);
    }

    /// By its own hash or by that of the bank's signature key, which vouches for its ciphering key; or one of
    /// the bank's own file, taken whole, or with which the user has gone on to his keys.
    [[nodiscard]] bool IsConfirmed(const Told& told, const MediumKeys& keys, KeyId key) const
    {
        const auto activeKey = [&](KeyId id) {
            const auto found = keys.active.find(id);
            return found == keys.active.end() ? std::string() : found->second;
        };
        const std::string signature = activeKey(KeyId::BankSignature);
        const bool vouchedFor =
            key == KeyId::BankCiphering && !signature.empty() && told.Confirmed(HashOf(signature));
        const bool whole =
            importable_.contains(signature) && importable_.contains(activeKey(KeyId::BankCiphering));
        const bool imported = importable_.contains(activeKey(key)) && (whole || told.WentOnWithBankKeys());
        return told.Confirmed(HashOf(activeKey(key))) || vouchedFor || imported;
    }

    /// A call that fails after its work keeps what it has handed out, which a component would take back; the
    /// count of objects begins anew after it.
    void ExpectNothingBroken(const FailingCall& failing)
    {
        if (failing.fault == Fault::Before) {
            EXPECT_EQ(practice::liveObjects, objects_) << "Objects have leaked.";
        }
        objects_ = practice::liveObjects;
        for (const auto& earlier : kEarlierContacts) {
            EXPECT_EQ(FailureOf([&] {
                          if (const auto contact = FindContact(earlier.bankCode, earlier.userId))
                              (void)contact->OpenSecurity(kPracticePin);
                      }),
                      "")
                << earlier.userId << " is unusable.";
        }
    }

    void Restore() const { snapshot_->Restore(); }

    /// The user whom the journey is about; berta, whose contact is edited, when it talks to no bank.
    [[nodiscard]] static std::pair<std::string, std::string> TheUserOf(const Journey& journey)
    {
        if (!journey.bankUser)
            return {kKeyBank, "berta"};
        return {journey.bankUser->bankCode, journey.bankUser->userId};
    }

    int totalCalls_ = 0;
    int clicksBehind_ = 0;

private:
    std::deque<ReplacedClass> linkedIn_;
    std::map<std::string, MediumKeys> keysBefore_;
    std::optional<Snapshot> snapshot_;
    Owner owner_;
    LONG objects_ = 0;
    /// Of the user whom the journey is about.
    practice::Record bankBefore_;
    ContactState contactBefore_;
    /// The moduli of the bank's keys in its own file.
    std::set<std::string> importable_;
};

TEST_P(JourneyFaults, LeaveNothingHalfDoneAndTellTheUserWhatTheBankDid)
{
    const Journey& journey = GetParam();
    const std::vector<FailingCall> failing = CallsToFail(journey);
    for (const FailingCall& call : failing) {
        int calls = 0;
        // The number of each call that is running, innermost last.
        std::vector<int> running;
        practice::beforeEveryCall = [&] {
            running.push_back(++calls);
            if (calls == call.number && call.fault == Fault::Before)
                throw practice::Error(Told::kPracticeFailure);
        };
        practice::afterEveryCall = [&](HRESULT result) {
            const int number = running.back();
            running.pop_back();
            if (number == call.number && call.fault == Fault::After && SUCCEEDED(result))
                throw practice::Error(Told::kLostAnswer);
        };
        Told told;
        const bool walked = Walk(journey, call, told);
        practice::beforeEveryCall = nullptr;
        practice::afterEveryCall = nullptr;

        ExpectSoundAfter(journey, told, call);
        if (walked) {
            SCOPED_TRACE(testing::Message() << call << " failed, and nobody was told.");
            journey.expectDone();
        }
        Restore();
        ASSERT_FALSE(HasFailure()) << call << " of " << totalCalls_;
    }
    const auto after = std::count_if(failing.begin(), failing.end(),
                                     [](const FailingCall& call) { return call.fault == Fault::After; });
    std::printf(
        "Failed %zu of %d calls, %td of them after their work, each in a walk of its own, and clicked "
        "%d times behind an error box.\n",
        failing.size(), totalCalls_, after, clicksBehind_);
}

INSTANTIATE_TEST_SUITE_P(, JourneyFaults, testing::ValuesIn(kJourneys),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
