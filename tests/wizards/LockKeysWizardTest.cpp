/*
 * Drives the wizard that locks a user's keys at the bank, page by page, against a scripted dialog
 * and contact. The dialog's journal shows what went to the bank and its medium's journal what was
 * written to the medium, so the tests can check both sides and their order. The medium gets status
 * 3 before the lock is sent and status 2 once the request is over, whether it succeeded or not.
 * Failures are scripted before LockWithMedium, because its last Next starts the work.
 */
#include "wizards/lockkeys/LockKeysWizard.h"

#include "res/ids/LockKeys.h"
#include "res/ids/Wizards.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"

#include <optional>

namespace {

struct LockRun {
    LockRun() { contact->dialog = dialog->Wrapped(); }

    // Answers the two question pages and then presses Next on the page that asks whether the user
    // is sure, which opens the dialog with the bank.
    void LockWithMedium()
    {
        user.Click(IDC_LOCK_CONFIRM);
        user.Next();
        user.Click(IDC_LOCK_MEDIUM_YES);
        user.Next();
        user.Next();
    }

    ComPtr<FakeDialog> dialog = Make<FakeDialog>();
    ComPtr<FakeContact> contact = Make<FakeContact>();
    // Declared last and so destroyed first, while the contact that its wizard uses still exists.
    User user{[this] { CLockKeysWizard(nullptr, contact->Wrapped()).DoModal(); }};
};

TEST(LockKeysWizard, WantsItsAnswersAnewOnEveryVisit)
{
    LockRun run;
    User& user = run.user;
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Click(IDHELP);
    user.Click(IDC_LOCK_CONFIRM);
    user.Next();
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Click(IDHELP);
    user.Click(IDC_LOCK_MEDIUM_NO);
    user.Next();
    EXPECT_FALSE(user.CanUse(IDHELP));

    // Going back clears the answer of the page returned to, so Next stays disabled until the
    // question is answered again.
    user.Back();
    EXPECT_FALSE(user.IsChecked(IDC_LOCK_MEDIUM_NO) || user.CanUse(kWizardNext));
    user.Back();
    EXPECT_FALSE(user.IsChecked(IDC_LOCK_CONFIRM) || user.CanUse(kWizardNext));

    // Without a dialog the last Next of LockWithMedium leads nowhere, and the wizard stays on the
    // page whose help is wanted.
    run.contact->dialog.reset();
    run.LockWithMedium();
    user.SeesPage(IDD_WIZ_LOCK_KEY_SURE);
    user.PressF1(kWizardNext); // the page has no Help button
    user.Click(IDCANCEL);
    EXPECT_THAT(
        TheSandbox().helpTopics,
        ElementsAre("Schlüssel_sperren.htm", "Sicherheitsmedium_vorhanden.htm", "Sind_Sie_sicher.htm"));
}

TEST(LockKeysWizard, ResetsTheKeysOnlyWhenTheBankHasLockedThem)
{
    const qor::Response accepted = BankSays({});
    const qor::Response refused = BankSays({{9800, "Abgelehnt"}});
    const std::vector<std::string> lockSent = {"Open 10,", "SendPredefined 1", "Close"};
    // The first of the answers is for opening the dialog and the second for the lock itself; with
    // none given, both succeed. A key in failing matches the beginning of a call, so "Put Status"
    // stops both puts but "Put Status=2" only the last. Calls that fail are not in the journal.
    // When ResetKey 129 is not implemented, 134 is not tried either, but the failure of 134 leaves
    // the reset of 129 standing.
    const struct {
        const char* what;
        std::deque<qor::Response> answers;
        std::string failing;
        HRESULT failure;
        std::vector<std::string> medium;
        std::vector<std::string> bank;
        PageId page;
    } cases[] = {
        {"locked",
         {},
         "",
         S_OK,
         {"Put Status=3", "ResetKey 129", "ResetKey 134", "Put Status=2"},
         lockSent,
         IDD_WIZ_LOCK_KEY_FINISH},
        {"no status",
         {},
         "Put Status",
         E_NOTIMPL,
         {"ResetKey 129", "ResetKey 134"},
         lockSent,
         IDD_WIZ_LOCK_KEY_FINISH},
        {"no resets",
         {},
         "ResetKey 129",
         E_NOTIMPL,
         {"Put Status=3", "Put Status=2"},
         lockSent,
         IDD_WIZ_LOCK_KEY_FINISH},
        // The bank has locked the keys, whatever the medium makes of it.
        {"reset fails",
         {},
         "ResetKey 134",
         E_FAIL,
         {"Put Status=3", "ResetKey 129", "Put Status=2"},
         lockSent,
         IDD_WIZ_LOCK_KEY_FINISH},
        {"status fails after the lock",
         {},
         "Put Status=2",
         E_FAIL,
         {"Put Status=3", "ResetKey 129", "ResetKey 134"},
         lockSent,
         IDD_WIZ_LOCK_KEY_FINISH},
        {"dialog refused", {refused}, "", S_OK, {}, {"Open 10,", "Abort"}, IDD_WIZ_LOCK_KEY_ERROR},
        {"lock refused",
         {accepted, refused},
         "",
         S_OK,
         {"Put Status=3", "Put Status=2"},
         lockSent,
         IDD_WIZ_LOCK_KEY_ERROR},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        LockRun run;
        run.dialog->answers = example.answers;
        if (!example.failing.empty())
            run.dialog->medium->failures[example.failing] = example.failure;

        run.LockWithMedium();
        // E_NOTIMPL means that the medium lacks the feature and is passed over silently. Only
        // E_FAIL brings up a box, which has to be answered before the wizard goes on.
        if (example.failure == E_FAIL)
            run.user.Answer(kFakeFailure);
        CloseOnlineWindow(run.user);
        run.user.SeesPage(example.page);
        EXPECT_EQ(run.dialog->journal, example.bank);
        EXPECT_EQ(run.dialog->medium->journal, example.medium);
        run.user.Click(IDHELP);
        EXPECT_EQ(TheSandbox().helpTopics.back(), example.page == IDD_WIZ_LOCK_KEY_FINISH
                                                      ? "Schlüssel_wurden_gesperrt.htm"
                                                      : "Schlüssel_wurden_nicht_gesperrt.htm");
        run.user.Click(IDCANCEL);
    }
}

TEST(LockKeysWizard, SendsNothingWhenTheMediumFailsAndKeepsTheContact)
{
    LockRun run;
    // The banking class cannot be created here, so an attempt to remove the contact would come out
    // of IsDone as an error.
    const ReplacedClass nobodyToRemoveIt(clsid::kBanking);
    run.dialog->medium->failures["Put Status"] = E_FAIL;
    run.LockWithMedium();
    run.user.Answer(kFakeFailure);
    run.user.SeesPage(IDD_WIZ_LOCK_KEY_ERROR);
    run.user.Finish();
    run.user.IsDone();
    EXPECT_THAT(run.dialog->journal, ElementsAre("Open 10,"));
}

TEST(LockKeysWizard, LocksNothingBehindTheBoxOfAStatusThatFailedAndLeavesNoLockUnderWay)
{
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written, then failed" : "failed");
        LockRun run;
        FakeMedium& medium = *run.dialog->medium.get();
        std::optional<LostAnswer> lost;
        // The medium carries out the put of status 3, but the wizard is told that it failed.
        if (written)
            lost.emplace([&] { return !medium.journal.empty() && medium.journal.back() == "Put Status=3"; });
        else
            medium.failures["Put Status=3"] = E_FAIL;
        run.LockWithMedium();

        // The medium would take the status now, and a second Next would lock the keys at the bank.
        medium.failures.clear();
        lost.reset();
        // The box is still open, so this click goes to the page beneath it and must not start a
        // second attempt.
        run.user.ClickBehind(kWizardNext);
        run.user.Answer(written ? kLostAnswer : kFakeFailure);

        run.user.SeesPage(IDD_WIZ_LOCK_KEY_ERROR);
        EXPECT_TRUE(run.user.Reads("Ihre Schlüssel wurden nicht gesperrt."));
        EXPECT_THAT(run.dialog->journal, ElementsAre("Open 10,"));
        // A put that failed may have been written, so the status of a request that is over follows it.
        const std::vector<std::string> puts = written
                                                  ? std::vector<std::string>{"Put Status=3", "Put Status=2"}
                                                  : std::vector<std::string>{"Put Status=2"};
        EXPECT_EQ(medium.journal, puts);
        EXPECT_EQ(medium.properties["Status"], "2");
        run.user.Click(IDCANCEL);
    }
}

TEST(LockKeysWizard, LeavesAFailedRemovalToItsCaller)
{
    LockRun run;
    // Finish removes the contact through the banking class, which is missing. The error leaves
    // DoModal and is thrown again by IsDone.
    const ReplacedClass missing(clsid::kBanking);
    run.LockWithMedium();
    CloseOnlineWindow(run.user);
    run.user.Finish();
    EXPECT_EQ(ErrorOf([&] { run.user.IsDone(); }), REGDB_E_CLASSNOTREG);
}

} // namespace
