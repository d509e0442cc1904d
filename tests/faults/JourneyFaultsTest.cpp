// What a failure of a component call leaves behind. Each journey is walked once as on a good day, and then
// once more for each call that the schedule makes fail, each in a walk of its own. Behind every error box,
// the button that began the step is pressed once more.
//
// After each walk nothing may hang, stay disabled or stay alive, and the earlier contacts must still open.
// Beyond that, the files and registry values that the walk does not work on must be as they were, and those
// that it works on as they were or whole; a key file that the walk made must not outlive it unless somebody
// has its keys; every key newly active on a medium must have been taken by the bank or confirmed by the
// user; and what the user was told, and what the contacts hold, must agree with what the bank's own records
// say that it did.
#include "companions/security/Crypto.h"
#include "companions/server/Classes.h"
#include "companions/server/ComObject.h"
#include "companions/storage/DataFiles.h"
#include "tests/faults/Checks.h"
#include "tests/faults/Journeys.h"
#include "tests/faults/Schedule.h"
#include "tests/harness/BankFiles.h"
#include "tests/harness/Windows.h"

#include <deque>

namespace faults {
namespace {

/// More than any walk needs to close its windows, unless one of them never closes.
constexpr int kMostDismissals = 40;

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
        std::set<std::string> importable;
        {
            const qor::Contact bertasContact = NewKeyFileContact("berta");
            SynchroniseQuietly(bertasContact);
            const qor::Security berta = bertasContact.OpenSecurity(kPracticePin);
            for (const KeyId key : {KeyId::BankSignature, KeyId::BankCiphering})
                importable.insert(berta.GetKeyAttribute(key, KeyItem::Modulus));
            (void)TheSandbox().WriteFile(kBankKeyFile, BankKeyFileOf(berta));
        }
        EXPECT_EQ(WriteEmptyRdh1File(KeyFilePath(kGivenKeyFile)), DWORD{ERROR_SUCCESS});
        (void)TheSandbox().WriteFile(kRefusedBankKeyFile, BankKeySegment("S") + BankKeySegment("S", "other"));
        if (GetParam().prepare)
            GetParam().prepare();
        std::map<std::string, MediumKeys> keysBefore;
        for (const auto& file : kKeyFiles)
            keysBefore[file.name] = ReadKeys(file.name, file.passPhrase);
        keysBefore[kCardFile] = ReadCardKeys();
        if (GetParam().card != PracticeCard::None)
            InsertPracticeCard(GetParam().card);
        checks_.emplace(std::move(keysBefore), std::move(importable));
        objects_ = practice::liveObjects;
    }

    ~JourneyFaults() override { practice::stretchingRounds = practice::kStretchingRounds; }

    /// Walks the journey as on a good day, checks what it leaves, and numbers its calls.
    void WalkTheGoodDay(const Journey& journey)
    {
        const auto& [bankCode, userId] = TheUserOf(journey);
        bankBefore_ = BankRecordOf(bankCode, userId);
        contactBefore_ = StateOf(bankCode, userId);
        Told told;
        goodDay_.emplace(StoredNow);
        EXPECT_TRUE(Walk(journey, {0, Fault::Before}, told))
            << "The journey does not go through on a good day.";
        // Only the walk's own calls are counted: the checks call the components too.
        goodDay_->Stop();
        journey.expectDone();
        ExpectSoundAfter(journey, told, {0, Fault::Before});
        checks_->NoteGoodDay(told);
        checks_->Restore();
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
        checks_->ExpectOnlyItsFilesChanged(journey.worksOn());
        checks_->ExpectNoKeyFileLeftUnused(told);
        checks_->ExpectNoKeyActivatedUnasked(told);
        checks_->ExpectKeysOfBeforeOrTold(told, journey.movesTheKeyFile ? journey.keyFile : "");
        checks_->ExpectTheBanksKeysOnAMedium();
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
        // A call that fails after its work keeps what it has handed out, which a component would take back;
        // the count of objects begins anew after it.
        if (failing.fault != Fault::After) {
            EXPECT_EQ(practice::liveObjects, objects_) << "Objects have leaked.";
        }
        objects_ = practice::liveObjects;
        Checks::ExpectEarlierContactsUsable();
    }

    /// The user whom the journey is about; berta, whose contact is edited, when it talks to no bank.
    [[nodiscard]] static std::pair<std::string, std::string> TheUserOf(const Journey& journey)
    {
        if (!journey.bankUser)
            return {kKeyBank, "berta"};
        return {journey.bankUser->bankCode, journey.bankUser->userId};
    }

    std::optional<GoodDay> goodDay_;
    std::optional<Checks> checks_;
    int clicksBehind_ = 0;

private:
    std::deque<ReplacedClass> linkedIn_;
    Owner owner_;
    LONG objects_ = 0;
    /// Of the user whom the journey is about.
    practice::Record bankBefore_;
    ContactState contactBefore_;
};

TEST_P(JourneyFaults, LeaveNothingHalfDoneAndTellTheUserWhatTheBankDid)
{
    const Journey& journey = GetParam();
    WalkTheGoodDay(journey);
    ASSERT_FALSE(HasFailure());
    const std::vector<FailingCall> failing = goodDay_->CallsToFail();
    // A journey's walks stop at the first that fails, unless TVQOR_SWEEP_GO_ON asks for every fault found.
    const bool goOn = GetEnvironmentVariableA("TVQOR_SWEEP_GO_ON", nullptr, 0) > 0;
    for (const FailingCall& call : failing) {
        Told told;
        bool walked = false;
        {
            const FailOne fault(*goodDay_, call);
            walked = Walk(journey, call, told);
            EXPECT_TRUE(fault.Failed()) << "The walk has not made " << call << " fail as planned.";
        }
        ExpectSoundAfter(journey, told, call);
        if (walked) {
            SCOPED_TRACE(testing::Message() << call << " failed, and nobody was told.");
            journey.expectDone();
            // A read whose failure counts as an empty answer is the application's way, where the
            // components leave a value out; only a change that went astray unseen is a swallowed failure.
            if ((call.fault == Fault::After || goodDay_->Changes(call.number)) && !told.ToldOfAFailure()) {
                const Checks::Picture left = checks_->PictureNow();
                checks_->Restore();
                // Once more, the first time that it is needed, so that what two good days leave
                // differently is known.
                if (!checks_->KnowsTwoGoodDays()) {
                    Told again;
                    EXPECT_TRUE(Walk(journey, {0, Fault::Before}, again))
                        << "The journey goes another way on a second good day.";
                    checks_->NoteGoodDay(again);
                    checks_->Restore();
                }
                checks_->ExpectAsOnAGoodDay(call, told, left);
            }
        }
        checks_->Restore();
        if (!goOn) {
            ASSERT_FALSE(HasFailure()) << call << " of " << goodDay_->Calls();
        }
    }
    const auto of = [&](Fault fault) {
        return std::count_if(failing.begin(), failing.end(),
                             [&](const FailingCall& call) { return call.fault == fault; });
    };
    std::printf(
        "Failed %td of %d calls, %td of them after their work, had %td of %d messages refused by the bank, "
        "each in a walk of its own, and clicked %d times behind an error box.\n",
        of(Fault::Before) + of(Fault::After), goodDay_->Calls(), of(Fault::After), of(Fault::Refused),
        goodDay_->Messages(), clicksBehind_);
}

INSTANTIATE_TEST_SUITE_P(, JourneyFaults, testing::ValuesIn(Journeys()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace faults
