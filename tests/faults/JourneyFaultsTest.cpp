// What a failure of a component call leaves behind. Each journey is walked once as on a good day, and then
// once more for each place from which it calls the components, with the first call from there failing. A
// place is the method and the callers above it: a loop's second call, or a second reading of the same
// thing, takes the way out that the first took. With TVQOR_FAIL_EVERY_CALL set, every call fails in turn.
#include "companions/security/Crypto.h"
#include "companions/server/Classes.h"
#include "contactsheet/EditContactSheet.h"
#include "framework/ComError.h"
#include "res/ids/ContactSheet.h"
#include "tests/harness/Windows.h"
#include "tests/journeys/NewContactSteps.h"
#include "wizards/newcontact/NewWizard.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

/// The contacts that are there before every walk. Each has kPracticePin, and berta a key file.
const struct {
    const std::string& bankCode;
    const char* userId;
} kEarlierContacts[] = {{kClassicBank, "bodo"}, {kKeyBank, "berta"}};

const std::string kNewKeyFile = "anna.rdh";

/// Enough to tell the places of a journey apart.
constexpr ULONG kFramesOfAPlace = 10;

/// More than any walk needs to close its windows, unless one of them never closes.
constexpr int kMostDismissals = 40;

[[nodiscard]] qor::Customer StoredContact(const std::string& bankCode, const std::string& userId)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    return contacts.GetItem(contacts.IndexOf(kCountryGermany, bankCode, userId));
}

struct Journey {
    const char* name;
    /// The application, with windows owned by `owner`.
    void (*start)(HWND owner);
    /// Throws std::runtime_error where the user sees something else than on a good day.
    void (*walk)(User& user);
    /// What a walk that went as on a good day has left.
    void (*expectDone)();
};

void NewContact(HWND owner)
{
    (void)CNewWizard::RunNewContactWizard(owner);
}

void EditBerta(HWND owner)
{
    CEditContactSheet(StoredContact(kKeyBank, "berta"), owner, CEditContactSheet::StartOn::Contact).DoModal();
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
     }},
    {"NewKeyFileContact", NewContact,
     [](User& user) { TakeNewKeyFileRoad(user, TheSandbox().Path(kNewKeyFile), Rdh2Format()); },
     [] {
         const qor::Customer anna = StoredContact(kKeyBank, "anna");
         EXPECT_EQ(anna.GetProperty(prop::kSecurityMediaID), TheSandbox().Path(kNewKeyFile));
         EXPECT_EQ(anna.OpenSecurity(kPassPhrase).GetKeyStatus(KeyId::UserSignature), KeyStatus::Active);
     }},
    {"EditingAContact", EditBerta,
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
     }},
};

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
        EXPECT_TRUE(Walk(journey, 0)) << "The journey does not go through on a good day.";
        practice::beforeEveryCall = nullptr;
        journey.expectDone();
        ExpectNothingBroken(0);
        Restore();
        totalCalls_ = calls;
        return failing;
    }

    /// Whether the user got through as on a good day. Either way, every window is closed afterwards.
    bool Walk(const Journey& journey, int failing)
    {
        bool walked = true;
        User user([&] { journey.start(owner_.Handle()); });
        try {
            journey.walk(user);
        } catch (const std::runtime_error&) {
            walked = false;
        }
        for (int dismissals = 0; !user.HasLeft() && dismissals < kMostDismissals; ++dismissals) {
            walked = false;
            if (HWND front = user.Front(); front && !IsWindowEnabled(front)) {
                ADD_FAILURE() << "Call " << failing << " left this disabled: " << DescribeWindow(front);
                EnableWindow(front, TRUE);
            }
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

    void ExpectNothingBroken(int failing) const
    {
        EXPECT_EQ(practice::liveObjects, objects_) << "Call " << failing << " leaked objects.";
        for (const auto& earlier : kEarlierContacts) {
            EXPECT_EQ(FailureOf([&] {
                          (void)StoredContact(earlier.bankCode, earlier.userId).OpenSecurity(kPracticePin);
                      }),
                      "")
                << "Call " << failing << " left " << earlier.userId << " unusable.";
        }
    }

    void Restore() const { snapshot_->Restore(); }

    int totalCalls_ = 0;

private:
    std::deque<ReplacedClass> linkedIn_;
    std::optional<Snapshot> snapshot_;
    Owner owner_;
    LONG objects_ = 0;
};

TEST_P(JourneyFaults, LeaveNoWindowDisabledNoObjectAliveAndNoContactBroken)
{
    const Journey& journey = GetParam();
    const std::vector<int> failing = CallsToFail(journey);
    for (const int call : failing) {
        int calls = 0;
        practice::beforeEveryCall = [&] {
            if (++calls == call)
                throw practice::Error("Die Komponente versagt hier zur Probe.");
        };
        const bool walked = Walk(journey, call);
        practice::beforeEveryCall = nullptr;

        ExpectNothingBroken(call);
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
