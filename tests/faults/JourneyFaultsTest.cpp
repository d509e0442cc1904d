// What a failure of a component call leaves behind. Each journey is walked once as on a good day, and then
// once more for each place from which it calls the components, with the first call from there failing. A
// place is the method and the callers above it: a loop's second call, or a second reading of the same
// thing, takes the way out that the first took. With TVQOR_FAIL_EVERY_CALL set, every call fails in turn.
//
// After each walk nothing may hang, stay disabled or stay alive, and the earlier contacts must still open.
// Beyond that, the files that the walk does not work on must be as they were, every key newly active on a
// medium must have been taken by the bank or confirmed by the user, and what the user was told must agree
// with what the bank's own records say that it did.
#include "admin/HBCIAdminDlg.h"
#include "companions/security/Crypto.h"
#include "companions/server/Classes.h"
#include "companions/storage/DataFiles.h"
#include "companions/storage/Record.h"
#include "contactsheet/EditContactSheet.h"
#include "framework/ComError.h"
#include "framework/Files.h"
#include "res/ids/Admin.h"
#include "res/ids/ContactSheet.h"
#include "res/ids/Online.h"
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

/// The contacts that are there before every walk. Each has kPracticePin, and berta a key file.
const struct {
    const std::string& bankCode;
    const char* userId;
} kEarlierContacts[] = {{kClassicBank, "bodo"}, {kKeyBank, "berta"}};

const std::string kNewKeyFile = "anna.rdh";

/// Every key file of the test's world, named after its user at the key bank.
const struct {
    const char* userId;
    const std::string& passPhrase;
} kKeyFiles[] = {{"berta", kPracticePin}, {"anna", kPassPhrase}};

/// Enough to tell the places of a journey apart.
constexpr ULONG kFramesOfAPlace = 10;

/// More than any walk needs to close its windows, unless one of them never closes.
constexpr int kMostDismissals = 40;

// What the key bank keeps of a user. Nothing is enciphered, so it holds only his signature key.
constexpr std::string_view kBankState = "State";
constexpr std::string_view kBankSignatureKey = "SignatureKey";
constexpr std::string_view kKeysReleased = "Released";
constexpr std::string_view kKeysLocked = "Locked";

/// Empty when the operation succeeds.
std::string FailureOf(auto&& operation)
{
    try {
        operation();
        return "";
    } catch (const _com_error& error) {
        return DescribeError(error);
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

[[nodiscard]] practice::Record KeyBankRecordOf(const std::string& userId)
{
    return practice::Record::Load(practice::DataPath(R"(Banks\)" + kKeyBank + '_' + userId + ".user"))
        .value_or(practice::Record());
}

[[nodiscard]] std::string KeyFileOf(const std::string& userId)
{
    return TheSandbox().Path(userId + ".rdh");
}

/// The keys of a key file that count: its active ones by their place, the signature key whatever its status,
/// by which the bank knows the pair, and whether the new keys of a change wait to take their places.
struct MediumKeys {
    std::map<KeyId, std::string> active;
    std::string signatureKey;
    bool newKeysWaiting = false;
};

/// Nothing for a file that is not there.
[[nodiscard]] MediumKeys ReadKeys(const std::string& userId, const std::string& passPhrase)
{
    MediumKeys keys;
    const std::string path = KeyFileOf(userId);
    if (!FileExists(path))
        return keys;
    const auto medium = qor::Create<qor::Security>(progid::kSecurityKeyFile);
    medium.Open(path, passPhrase);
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

/// What the user has been told on a walk.
class Told {
public:
    /// Of the window in front.
    void Look(const User& user)
    {
        HWND front = user.Front();
        if (!front)
            return;
        if (const int page = user.Page()) {
            std::set<int>& shown = pages_[page];
            shown.clear();
            for (HWND control : DescendantsOf(PropSheet_GetCurrentPageHwnd(front))) {
                if (IsWindowVisible(control))
                    shown.insert(GetDlgCtrlID(control));
            }
        } else if (user.IsVisible(IDC_ONLINE_LOG)) {
            lastLog_ = ReadLog(user);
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

    /// Whether the online window that the user saw last has said that something went wrong. Unless it has,
    /// the application has understood the bank's answer.
    [[nodiscard]] bool SawAnOnlineError() const
    {
        return std::any_of(lastLog_.begin(), lastLog_.end(),
                           [](const std::string& line) { return line.starts_with(kErrorLine); });
    }

    /// In a line of an online window or in another window without pages, such as a message box.
    [[nodiscard]] bool Read(const std::string& text) const
    {
        return std::any_of(read_.begin(), read_.end(),
                           [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
    }

private:
    std::map<int, std::set<int>> pages_;
    std::set<std::string> read_;
    std::vector<std::string> lastLog_;
};

/// What a walk has left of the user whom its bank request is about, at the key bank and on his key file.
struct Aftermath {
    const Told& told;
    practice::Record before;
    practice::Record after;
    MediumKeys keys;
};

struct Journey {
    const char* name;
    /// The application, with windows owned by `owner`.
    void (*start)(HWND owner);
    /// Throws std::runtime_error where the user sees something else than on a good day.
    void (*walk)(User& user);
    /// What a walk that went as on a good day has left.
    void (*expectDone)();
    /// The names of the files that the walk may change, create or remove.
    std::vector<std::string> worksOn;
    /// At the key bank; empty when the walk sends it nothing that it keeps.
    const char* keyBankUser;
    /// That the user was told what the bank did.
    void (*expectTruth)(const Aftermath& left);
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

/// From the contact list. `answer` is the radio button that says whether the medium is at hand.
void LockBertasKeys(User& user, UINT answer)
{
    const std::optional<int> berta = RowOf(user, "berta");
    if (!berta)
        throw std::runtime_error("The list lacks berta.");
    user.ClickRow(IDC_CONTACTS_LIST, *berta);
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

const std::string kBertasContact = "280_" + kKeyBank + "_berta.contact";
const std::string kBertaAtTheBank = kKeyBank + "_berta.user";
const std::string kAnnasContact = "280_" + kKeyBank + "_anna.contact";
const std::string kAnnaAtTheBank = kKeyBank + "_anna.user";

const Journey kJourneys[] = {
    {"NewPinTanContactWithItsSynchronisation",
     NewContact,
     [](User& user) {
         ChooseProcedure(user, IDC_SELECT_PIN_TAN);
         EnterBankAndUser(user, kTwoStepBank);
         NameContact(user);
         user.SeesPage(IDD_WIZ_SYNCHRONIZE);
         user.Next();
         while (user.Caption() == "PIN-Eingabe")
             EnterPin(user);
         const std::vector<std::string> log = CloseOnlineWindow(user);
         if (std::any_of(log.begin(), log.end(),
                         [](const auto& line) { return line.starts_with(kErrorLine); }))
             throw std::runtime_error("The synchronisation has failed.");
         user.SeesPage(IDD_WIZ_FINISH);
         user.Finish();
     },
     [] {
         const qor::Customer anna = StoredContact(kTwoStepBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kContact), "Mein Kontakt");
         EXPECT_FALSE(anna.IsSet(prop::kNeedSynchronisation));
         EXPECT_EQ(anna.GetUpd().GetAccounts().GetCount(), 2);
     },
     {"280_" + kTwoStepBank + "_anna.contact", kTwoStepBank + "_anna.user"},
     "",
     [](const Aftermath& left) {
         // A needless reminder does less harm than a missing one, and is what a contact gives that cannot
         // tell.
         const std::optional<qor::Customer> anna = FindContact(kTwoStepBank, "anna");
         const bool reminded = left.told.Saw(IDD_WIZ_FINISH, IDC_FINISH_SYNCHRONIZE_HINT);
         EXPECT_FALSE(anna && left.told.Saw(IDD_WIZ_FINISH) && !reminded &&
                      anna->IsSet(prop::kNeedSynchronisation))
             << "The last page says nothing of a synchronisation that the contact still needs.";
     }},
    {"NewKeyFileContact",
     NewContact,
     [](User& user) { TakeNewKeyFileRoad(user, TheSandbox().Path(kNewKeyFile), Rdh2Format()); },
     [] {
         const qor::Customer anna = StoredContact(kKeyBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kSecurityMediaID), TheSandbox().Path(kNewKeyFile));
         EXPECT_EQ(anna.OpenSecurity(kPassPhrase).GetKeyStatus(KeyId::UserSignature), KeyStatus::Active);
     },
     {kNewKeyFile, kAnnasContact, kAnnaAtTheBank, "IniBrief.html"},
     "anna",
     [](const Aftermath& left) {
         const bool taken = left.after.Get(kBankState) == kKeysReleased;
         EXPECT_FALSE(left.told.Saw(IDD_WIZ_INI_LETTER) && !taken)
             << "The wizard offers the letter for keys that the bank has not taken.";
         EXPECT_FALSE(taken && !left.told.SawAnOnlineError() &&
                      left.told.Read(LoadText(IDS_KEY_SUBMISSION_FAILED)))
             << "The bank has said that it took the keys, and the wizard says that it has not.";
         const bool kept = FileExists(TheSandbox().Path(kNewKeyFile));
         EXPECT_FALSE(taken && !kept && !left.told.SawAnOnlineError())
             << "The wizard has taken away the key file whose keys the bank holds.";
         EXPECT_FALSE(kept && !taken && !FindContact(kKeyBank, "anna"))
             << "The wizard has left behind a key file whose keys nobody has.";
     }},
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
     {kBertasContact, "berta.rdh"},
     "",
     nullptr},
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
     {"berta.rdh", kBertaAtTheBank},
     "berta",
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
     }},
    {"LockingTheKeysWithTheMedium",
     Administer,
     [](User& user) { LockBertasKeys(user, IDC_LOCK_MEDIUM_YES); },
     [] {
         ExpectBertaLocked();
         EXPECT_FALSE(ReadKeys("berta", kPracticePin).active.contains(KeyId::UserSignature));
     },
     {"berta.rdh", kBertaAtTheBank, kBertasContact},
     "berta",
     ExpectLockTold},
    {"LockingTheKeysWithoutTheMedium",
     Administer,
     [](User& user) { LockBertasKeys(user, IDC_LOCK_MEDIUM_NO); },
     ExpectBertaLocked,
     {kBertaAtTheBank, kBertasContact},
     "berta",
     ExpectLockTold},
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

/// The files of the test's world, so that every walk begins where the first did and makes the same calls.
class Snapshot : NonCopyable {
public:
    explicit Snapshot(const std::string& folder) : folder_(ToWide(folder)), copy_(folder_ / L"Before")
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

    /// The names of the files that are new, gone or not as they were.
    [[nodiscard]] std::set<std::string> Changes() const
    {
        const std::map<fs::path, std::string> before = Contents({copy_});
        const std::map<fs::path, std::string> now = Contents(Entries());
        std::set<std::string> changed;
        for (const auto& [path, content] : now) {
            const auto found = before.find(path);
            if (found == before.end() || found->second != content)
                changed.insert(ToNarrow(path.filename().wstring()));
        }
        for (const auto& [path, content] : before) {
            if (!now.contains(path))
                changed.insert(ToNarrow(path.filename().wstring()));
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
};

class JourneyFaults : public testing::TestWithParam<Journey> {
protected:
    JourneyFaults()
    {
        // Hundreds of key files are opened, and as many PINs checked.
        practice::stretchingRounds = 1000;
        for (const practice::Class& served : practice::Classes())
            linkedIn_.emplace_back(served.id, served.make);
        for (const auto& earlier : kEarlierContacts) {
            SynchroniseQuietly(earlier.bankCode == kKeyBank
                                   ? NewKeyFileContact(earlier.userId)
                                   : NewPinTanContact(earlier.bankCode, earlier.userId));
        }
        for (const auto& file : kKeyFiles) {
            keysBefore_[file.userId] = ReadKeys(file.userId, file.passPhrase);
            bankBefore_[file.userId] = KeyBankRecordOf(file.userId);
        }
        snapshot_.emplace(TheSandbox().Path(""));
        objects_ = practice::liveObjects;
    }

    ~JourneyFaults() override
    {
        practice::beforeEveryCall = nullptr;
        practice::stretchingRounds = practice::kStretchingRounds;
    }

    /// The number of each call that is to fail, in order: the first from each place, or every one.
    [[nodiscard]] std::vector<int> CallsToFail(const Journey& journey)
    {
        std::vector<int> failing;
        std::set<ULONG> places;
        const bool everyCall = GetEnvironmentVariableA("TVQOR_FAIL_EVERY_CALL", nullptr, 0) > 0;
        int calls = 0;
        practice::beforeEveryCall = [&] {
            void* frames[kFramesOfAPlace];
            ULONG place = 0;
            RtlCaptureStackBackTrace(1, kFramesOfAPlace, frames, &place);
            ++calls;
            if (places.insert(place).second || everyCall)
                failing.push_back(calls);
        };
        Told told;
        EXPECT_TRUE(Walk(journey, 0, told)) << "The journey does not go through on a good day.";
        practice::beforeEveryCall = nullptr;
        journey.expectDone();
        ExpectSoundAfter(journey, told, 0);
        Restore();
        totalCalls_ = calls;
        return failing;
    }

    /// Whether the user got through as on a good day. Either way, every window is closed afterwards.
    bool Walk(const Journey& journey, int failing, Told& told)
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
                ADD_FAILURE() << "Call " << failing << " left this disabled: " << DescribeWindow(front);
                EnableWindow(front, TRUE);
            }
            // Going on with keys that the bank may never have seen is no way to close a window.
            if (user.Reads(LoadText(IDS_KEY_SUBMISSION_FAILED)))
                user.Answer(IDS_KEY_SUBMISSION_FAILED, IDNO);
            else
                user.Dismiss();
        }
        EXPECT_TRUE(user.HasLeft()) << "Call " << failing
                                    << " left this open: " << DescribeWindow(user.Front());
        // The layer hands what no handler caught to the caller of DoModal, whose own handler shows it.
        if (!FailureOf([&] { user.IsDone(); }).empty())
            walked = false;
        EXPECT_TRUE(IsWindowEnabled(owner_.Handle())) << "Call " << failing << " left the owner disabled.";
        return walked;
    }

    void ExpectSoundAfter(const Journey& journey, const Told& told, int failing) const
    {
        SCOPED_TRACE(testing::Message() << "Call " << failing << " failed.");
        for (const std::string& file : snapshot_->Changes()) {
            EXPECT_TRUE(std::find(journey.worksOn.begin(), journey.worksOn.end(), file) !=
                        journey.worksOn.end())
                << "The walk has changed " << file << '.';
        }
        ExpectNoKeyActivatedUnasked(told);
        if (journey.expectTruth) {
            const std::string userId = journey.keyBankUser;
            const auto file = std::find_if(std::begin(kKeyFiles), std::end(kKeyFiles),
                                           [&](const auto& each) { return each.userId == userId; });
            const practice::Record before = userId.empty() ? practice::Record() : bankBefore_.at(userId);
            journey.expectTruth(
                {told, before, userId.empty() ? before : KeyBankRecordOf(userId),
                 file == std::end(kKeyFiles) ? MediumKeys() : ReadKeys(userId, file->passPhrase)});
        }
        ExpectNothingBroken();
    }

    /// A key that is new on a medium is active only when the bank holds its pair or, for a key of the bank,
    /// the user has confirmed its hash.
    void ExpectNoKeyActivatedUnasked(const Told& told) const
    {
        for (const auto& file : kKeyFiles) {
            MediumKeys keys;
            const std::string failure = FailureOf([&] { keys = ReadKeys(file.userId, file.passPhrase); });
            EXPECT_EQ(failure, "") << "The key file of " << file.userId << " cannot be read.";
            const MediumKeys& before = keysBefore_.at(file.userId);
            const std::string heldByTheBank = KeyBankRecordOf(file.userId).Get(kBankSignatureKey);
            for (const auto& [key, modulus] : keys.active) {
                const auto earlier = before.active.find(key);
                if (earlier != before.active.end() && earlier->second == modulus)
                    continue;
                // The user confirms the hash by going on from the page that shows it, as every walk does.
                const bool granted = key == KeyId::BankSignature || key == KeyId::BankCiphering
                                         ? told.Saw(IDD_WIZ_VERIFY_HASH)
                                         : !heldByTheBank.empty() && heldByTheBank == keys.signatureKey;
                EXPECT_TRUE(granted) << "The key " << static_cast<int>(key) << " of " << file.userId
                                     << " is active unasked.";
            }
        }
    }

    void ExpectNothingBroken() const
    {
        EXPECT_EQ(practice::liveObjects, objects_) << "Objects have leaked.";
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

    int totalCalls_ = 0;

private:
    std::deque<ReplacedClass> linkedIn_;
    std::map<std::string, MediumKeys> keysBefore_;
    std::map<std::string, practice::Record> bankBefore_;
    std::optional<Snapshot> snapshot_;
    Owner owner_;
    LONG objects_ = 0;
};

TEST_P(JourneyFaults, LeaveNothingHalfDoneAndTellTheUserWhatTheBankDid)
{
    const Journey& journey = GetParam();
    const std::vector<int> failing = CallsToFail(journey);
    for (const int call : failing) {
        int calls = 0;
        practice::beforeEveryCall = [&] {
            if (++calls == call)
                throw practice::Error("Die Komponente versagt hier zur Probe.");
        };
        Told told;
        const bool walked = Walk(journey, call, told);
        practice::beforeEveryCall = nullptr;

        ExpectSoundAfter(journey, told, call);
        if (walked) {
            SCOPED_TRACE(testing::Message() << "Call " << call << " failed, and nobody was told.");
            journey.expectDone();
        }
        Restore();
        ASSERT_FALSE(HasFailure()) << "Call " << call << " of " << totalCalls_;
    }
    std::printf("Failed %zu of %d calls, each in a walk of its own.\n", failing.size(), totalCalls_);
}

INSTANTIATE_TEST_SUITE_P(, JourneyFaults, testing::ValuesIn(kJourneys),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
