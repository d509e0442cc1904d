/*
 * Runs the wizard that replaces a user's keys against a fake bank dialog and a fake medium. The
 * change has a fixed order: missing keys are generated, the medium's status is set to 4, the keys
 * are sent, both are activated and the status is set to 2. The tests break this chain at different
 * links and check which final page appears, what the modal call returns and what the medium has
 * recorded. The guiding rule is that the wizard reports success when the medium holds the new
 * keys, and otherwise leaves the old ones in use.
 */
#include "wizards/changekey/ChangeKeyWizard.h"

#include "res/ids/Wizards.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"

#include <optional>

namespace {

// Holds one wizard with its fakes. The order of the members matters: the medium is a reference
// into the dialog, and the user's function works on the contact and the result, so both must exist
// before it and outlive it.
struct ChangeRun {
    ChangeRun() { contact->dialog = dialog->Wrapped(); }

    void HasGenerated(KeyId key) { medium.keys[key].status = FakeMedium::kPendingStatus; }

    // Marks all new keys as generated, so Next on the welcome page skips the generating page, and
    // a further Next starts sending. It has to be called while the welcome page is showing.
    void SendKeysLeftByAnEarlierRun()
    {
        for (const KeyId key : kNewUserKeys)
            HasGenerated(key);
        user.Next();
        user.SeesPage(IDD_WIZ_CHANGE_KEY_SEND);
        user.Next();
    }

    ComPtr<FakeDialog> dialog = Make<FakeDialog>();
    FakeMedium& medium = *dialog->medium.get();
    ComPtr<FakeContact> contact = Make<FakeContact>();
    // None of the results that the tests expect is -1, so a wizard that has not returned cannot
    // pass for one that has.
    int result = -1;
    User user{[this] { result = CChangeKeyWizard(nullptr, contact->Wrapped()).DoModal(); }};
};

TEST(ChangeKeyWizard, GeneratesWhatIsMissingAndActivatesWhatTheBankHasTaken)
{
    ChangeRun run;
    run.HasGenerated(KeyId::NewUserSignature);
    // Copies what is sent to the bank into the medium's journal. One list then shows the order
    // across both partners, which two separate journals could not.
    run.dialog->whenSent = [&](const std::string& line) { run.medium.journal.push_back(line); };

    for (const PageId page :
         {IDD_WIZ_CHANGE_KEY_WELCOME, IDD_WIZ_CHANGE_KEY_GENERATE, IDD_WIZ_CHANGE_KEY_SEND}) {
        run.user.SeesPage(page);
        // There is no way back on any of the three pages.
        EXPECT_FALSE(run.user.CanUse(kWizardBack));
        run.user.Click(IDHELP);
        run.user.Next();
    }
    EXPECT_TRUE(run.user.Reads(LoadText(IDS_ONLINE_CHANGE_KEYS)));
    CloseOnlineWindow(run.user);
    run.user.SeesPage(IDD_WIZ_CHANGE_KEY_FINISH);
    run.user.Click(IDHELP);
    run.user.Finish();

    // One key was marked as generated beforehand, so only 143 is made here, while both are
    // activated. Status 4 is written before the keys are sent, and status 2 after the last
    // activation.
    EXPECT_THAT(run.medium.journal,
                ElementsAre("GenerateKey 143", "Open 7,", "Put Status=4", "SendPredefined 6",
                            "ActivateKey 142", "ActivateKey 143", "Put Status=2"));
    EXPECT_EQ(run.dialog->journal.back(), "Close");
    EXPECT_EQ(run.result, IDOK);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Schlüssel_ändern.htm", "Schlüssel_generieren.htm",
                                                     "Schlüssel_senden.htm", "Schlüsseländerung_fertig.htm"));
}

TEST(ChangeKeyWizard, KeepsTheOldKeysWhenTheBankRefuses)
{
    const qor::Response refused = BankSays({{9800, "Abgelehnt"}});
    // The bank refuses either at once, before the medium is touched, or after a first good answer.
    // In the second case status 4 is already written and must be taken back to 2, with no
    // activation in between.
    const std::pair<std::deque<qor::Response>, std::vector<std::string>> cases[] = {
        {{refused}, {}},
        {{BankSays({}), refused}, {"Put Status=4", "Put Status=2"}},
    };
    for (const auto& [answers, journal] : cases) {
        ChangeRun run;
        run.dialog->answers = answers;
        run.SendKeysLeftByAnEarlierRun();
        CloseOnlineWindow(run.user);
        run.user.SeesPage(IDD_WIZ_CHANGE_KEY_ERROR);
        run.user.Click(IDHELP);
        run.user.Finish();
        EXPECT_EQ(run.medium.journal, journal);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(TheSandbox().helpTopics.back(), "Schlüsseländerung_fehlgeschlagen.htm");
    }
}

TEST(ChangeKeyWizard, ReportsSuccessOnlyWhenTheMediumHasTakenTheNewKeys)
{
    // Each case lets one call to the medium fail. What decides between the two final pages is
    // whether both keys were activated.
    const std::pair<const char*, PageId> cases[] = {
        {"Put Status=4", IDD_WIZ_CHANGE_KEY_ERROR},
        {"ActivateKey 143", IDD_WIZ_CHANGE_KEY_ERROR},
        // The bank and the medium hold the new keys; only the medium's note of the change is missing.
        {"Put Status=2", IDD_WIZ_CHANGE_KEY_FINISH},
    };
    for (const auto& [call, page] : cases) {
        SCOPED_TRACE(call);
        ChangeRun run;
        run.medium.failures[call] = E_NOTIMPL;
        run.SendKeysLeftByAnEarlierRun();
        run.user.Answer(kFakeFailure);
        // In the other two cases the error page follows the answered message without the user
        // closing the online window.
        if (page == IDD_WIZ_CHANGE_KEY_FINISH)
            CloseOnlineWindow(run.user);
        run.user.SeesPage(page);
        run.user.Finish();
        EXPECT_EQ(run.result, page == IDD_WIZ_CHANGE_KEY_FINISH ? IDOK : 0);
    }
}

TEST(ChangeKeyWizard, CountsAnActivationWhoseAnswerWasLostByWhatTheMediumHolds)
{
    for (const char* lost : {"ActivateKey 142", "ActivateKey 143"}) {
        SCOPED_TRACE(lost);
        // The hook is installed before the run exists, so it needs a pointer that stays null until
        // there is a medium to watch.
        const FakeMedium* activating = nullptr;
        bool failed = false;
        practice::afterEveryCall = [&](HRESULT) {
            // Throws after the call has taken effect and been recorded, as when an answer is lost
            // on its way back. The flag limits this to one time; otherwise later calls would fail
            // as long as the same entry stays last.
            if (activating && !failed && !activating->journal.empty() && activating->journal.back() == lost) {
                failed = true;
                throw practice::Error(kFakeFailure);
            }
        };
        ChangeRun run;
        activating = &run.medium;
        run.SendKeysLeftByAnEarlierRun();
        run.user.Answer(kFakeFailure);
        CloseOnlineWindow(run.user);
        // The hook refers to local variables of this round, so it must be gone before they are.
        practice::afterEveryCall = nullptr;

        // The bank and the medium hold the new keys: the change is done, and does not read as failed.
        run.user.SeesPage(IDD_WIZ_CHANGE_KEY_FINISH);
        run.user.Finish();
        EXPECT_EQ(run.result, IDOK);
        // The activation whose answer was lost appears once: it is neither repeated nor left out,
        // and the other steps follow as usual.
        EXPECT_THAT(run.medium.journal,
                    ElementsAre("Put Status=4", "ActivateKey 142", "ActivateKey 143", "Put Status=2"));
    }
}

TEST(ChangeKeyWizard, ChangesNothingBehindTheBoxOfAStatusThatFailedAndLeavesNoChangeUnderWay)
{
    // The two rounds look alike to the wizard, since the call fails in both. The difference is
    // whether the medium has stored status 4 by then.
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written, then failed" : "failed");
        ChangeRun run;
        std::optional<LostAnswer> lost;
        if (written)
            lost.emplace(
                [&] { return !run.medium.journal.empty() && run.medium.journal.back() == "Put Status=4"; });
        else
            run.medium.failures["Put Status=4"] = E_FAIL;
        run.SendKeysLeftByAnEarlierRun();

        // The medium would take the status now, and a second Next would change the keys.
        run.medium.failures.clear();
        lost.reset();
        // Clicks Next on the page while the error box is open. With the failure lifted, a page
        // that reacted would get through to the bank.
        run.user.ClickBehind(kWizardNext);
        run.user.Answer(written ? kLostAnswer : kFakeFailure);

        run.user.SeesPage(IDD_WIZ_CHANGE_KEY_ERROR);
        // The dialog was opened and nothing was sent through it.
        EXPECT_THAT(run.dialog->journal, ElementsAre("Open 7,"));
        // A put that failed may have been written, so the status of a request that is over follows it.
        const std::vector<std::string> puts = written
                                                  ? std::vector<std::string>{"Put Status=4", "Put Status=2"}
                                                  : std::vector<std::string>{"Put Status=2"};
        EXPECT_EQ(run.medium.journal, puts);
        EXPECT_EQ(run.medium.properties["Status"], "2");
        // The keys are still waiting to be sent, so a later run can take them up without
        // generating new ones.
        for (const KeyId key : kNewUserKeys)
            EXPECT_EQ(run.medium.keys[key].status, FakeMedium::kPendingStatus);
        run.user.Finish();
        EXPECT_EQ(run.result, 0);
        run.user.IsDone();
    }
}

TEST(ChangeKeyWizard, StaysWithoutADialogAndEndsWithoutNewKeys)
{
    ChangeRun run;
    run.contact->dialog.reset();
    // Without a dialog, Next does nothing and shows no message. With a failing GetDialog the same
    // click brings an error, and in both cases the welcome page stays.
    run.user.Next();
    run.contact->failures["GetDialog"] = E_FAIL;
    run.user.Next();
    run.user.Answer(kFakeFailure);
    run.user.SeesPage(IDD_WIZ_CHANGE_KEY_WELCOME);

    run.contact->failures.clear();
    run.contact->dialog = run.dialog->Wrapped();
    // No key has been generated in this run, so the wizard passes through the generating page. A
    // failure there ends it as cancelled, whereas a failed change ends with 0.
    run.medium.failures["GenerateKey"] = E_FAIL;
    run.user.Next();
    run.user.Next();
    run.user.Answer(kFakeFailure);
    run.user.IsDone();
    EXPECT_EQ(run.result, IDCANCEL);
}

} // namespace
