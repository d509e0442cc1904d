/*
 * Checks how the wizard makes the user's keys, sends them to the bank and activates them, and
 * whether a new key file stays when the run ends early. A test sets key statuses and the bank's
 * answers on a KeyExchangeRun, opens a page and presses Next, which sends the keys under an online
 * window; once that is closed the wizard goes on, asks or ends. The medium's journal carries the
 * order to keep: Status=1 for a try, activation once the bank has accepted or the user chooses to
 * go on, and Status=2 last.
 */
#include "framework/Files.h"
#include "res/ids/NewContactKeys.h"
#include "tests/wizards/KeyExchangeRun.h"

namespace {

// No is the default button, so pressing Enter does not go on past a refusal.
constexpr UINT kGoOnQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

struct WizUserKeys : testing::Test, KeyExchangeRun {};

TEST_F(WizUserKeys, GeneratesWhatIsMissingAndActivatesWhatTheBankHasAccepted)
{
    // Key 129 exists already and is pending, so only 134 is generated, but both are activated.
    SetStatus({KeyId::UserSignature}, FakeMedium::kPendingStatus);
    User user = StartOn(IDD_WIZ_USER_KEYS);
    user.Click(IDHELP);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_INI_LETTER);
    EXPECT_FALSE(user.CanUse(kWizardBack));
    user.Click(IDHELP);

    EXPECT_THAT(bank.journal, ElementsAre("PutHBCIVersion 220", "Open 9,K1", "Close"));
    EXPECT_THAT(medium->journal, ElementsAre("GenerateKey 134", "Put Status=1", "ActivateKey 134",
                                             "ActivateKey 129", "Put Status=2"));
    EXPECT_TRUE(state.UserKeysSent);

    // Making the letter reads the customer id. The failure is reported but does not keep Next from
    // going on.
    medium->failures["Get CustomerID"] = E_FAIL;
    user.Click(IDC_INI_LETTER_MAKE);
    user.Answer(kFakeFailure);
    user.Next();
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Click(IDHELP);
    user.Click(IDCANCEL);
    EXPECT_THAT(TheSandbox().helpTopics,
                ElementsAre("Kundenschlüssel_übermitteln.htm", "INIBrief_generieren.htm", "Kontaktname.htm"));
}

TEST_F(WizUserKeys, AfterARefusalStaysOrGoesOnWithoutALetter)
{
    bank.answers = {Refusal(), Refusal()};
    User user = StartOn(IDD_WIZ_USER_KEYS);
    // Drops what opening the page has written, so that the list below holds only the writes of the
    // two tries.
    medium->journal.clear();
    EXPECT_FALSE(state.UserKeysSent);
    // No stays on the page, where Next sends the keys again. Yes activates them as after an
    // acceptance but passes over the letter's page.
    for (const int answer : {IDNO, IDYES}) {
        user.Next();
        CloseOnlineWindow(user);
        user.Answer(IDS_KEY_SUBMISSION_FAILED, answer, kGoOnQuestion);
        // The bank may have stored them all the same.
        EXPECT_TRUE(state.UserKeysSent);
    }
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Click(IDCANCEL);

    EXPECT_THAT(medium->journal, ElementsAre("Put Status=1", "Put Status=1", "ActivateKey 134",
                                             "ActivateKey 129", "Put Status=2"));
    EXPECT_FALSE(state.AwaitsIniLetter());
}

TEST(WizUserKeysOfANewKeyFile, AreLeftToTheBankWhenAFailureEndsTheWizardAfterwards)
{
    // The bank takes them, or the user says that it has had them from another computer.
    for (const bool accepted : {true, false}) {
        KeyExchangeRun run;
        // FileExists asks the disk, so a real file is needed; it may be empty because the keys are
        // in the fake medium.
        const std::string made = TheSandbox().WriteFile("neu.rdh", "");
        run.state.KeyFiles.Add({.path = made});
        run.state.SecurityMediaID = made;
        if (!accepted)
            run.bank.answers = {KeyExchangeRun::Refusal()};
        // Without a key number this hits the first activation, whichever key it is for. The bank
        // may have the keys by then, so the file has to stay although the wizard ends with an
        // error.
        run.medium->failures["ActivateKey"] = E_FAIL;

        User user = run.StartOn(IDD_WIZ_USER_KEYS);
        user.Next();
        CloseOnlineWindow(user);
        if (!accepted)
            user.Answer(IDS_KEY_SUBMISSION_FAILED, IDYES);
        user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
        user.IsDone();
        EXPECT_TRUE(FileExists(made)) << accepted;
    }
}

/// While it lives, the bank stores what the call that opens the dialog sends, and its answer is lost.
class LostOpening : NonCopyable {
public:
    // Works in two steps because the bank must have the call before the answer is lost: whenSent
    // notes that an opening call went out, and afterEveryCall throws when that call ends. The flag
    // is cleared before the throw, so later calls of another kind get their answers.
    explicit LostOpening(FakeDialog& bank)
    {
        bank.whenSent = [this](const std::string& call) { losing_ = call.starts_with("Open "); };
        practice::afterEveryCall = [this](HRESULT) {
            if (std::exchange(losing_, false))
                throw practice::Error("Die Verbindung zum Kreditinstitut ist abgebrochen.");
        };
    }
    // The hook lies outside this object but holds its address, so it must not stay set any longer
    // than the object lives.
    ~LostOpening() { practice::afterEveryCall = nullptr; }

private:
    bool losing_ = false;
};

TEST(WizUserKeysOfANewKeyFile, StayWithTheRunOnceTheyHaveBeenSentWhateverTheAnswer)
{
    const struct {
        const char* what;
        bool answerLost;
        bool sheetDestroyed;
    } cases[] = {
        {"accepted, and the sheet destroyed by its owner under the log", false, true},
        {"stored, the answer lost, and the sheet destroyed by its owner under the log", true, true},
        {"stored, the answer lost, then No and Cancel", true, false},
    };
    for (const auto& example : cases) {
        KeyExchangeRun run;
        const std::string made = TheSandbox().WriteFile("neu.rdh", "");
        run.state.KeyFiles.Add({.path = made});
        run.state.SecurityMediaID = made;
        // Declared after the run because it hooks into the run's bank, and filled only where the
        // answer is to be lost.
        std::optional<LostOpening> lost;
        if (example.answerLost)
            lost.emplace(run.bank);

        User user = run.StartOn(IDD_WIZ_USER_KEYS);
        user.Next();
        if (example.sheetDestroyed) {
            // The online window has not been closed yet, so the wizard's window goes away beneath
            // it.
            user.Do("closes the wizard", [&] { DestroyWindow(run.wizard.Handle()); });
        } else {
            CloseOnlineWindow(user);
            user.Answer(IDS_KEY_SUBMISSION_FAILED, IDNO);
            user.Click(IDCANCEL);
        }
        // No question about the file, and nothing after the wizard has gone.
        user.IsDone();
        // Makes sure that the keys did go out, since only then does the file's survival say
        // anything.
        EXPECT_THAT(run.bank.journal, testing::Contains("Open 9,K1")) << example.what;
        EXPECT_TRUE(FileExists(made)) << example.what;
    }
}

TEST(WizUserKeysOfRdh3And5, AreMadeAnewAndActivatedByTheMediumAlone)
{
    for (const bool activatedAtOnce : {true, false}) {
        KeyExchangeRun run;
        run.UseProfile(activatedAtOnce ? "3" : "5");
        const auto activate = [&] { run.SetStatus({KeyId::UserSignature, KeyId::UserCiphering}, "16"); };
        // Both keys are active before the page opens, and the resets expected below show that they
        // are made anew all the same.
        activate();
        // Lets the keys become active as soon as something is sent. The wizard then passes over
        // the letter's page; otherwise that page follows.
        if (activatedAtOnce)
            run.bank.whenSent = [&](const std::string&) { activate(); };

        User user = run.StartOn(IDD_WIZ_USER_KEYS);
        user.Next();
        CloseOnlineWindow(user);
        user.SeesPage(activatedAtOnce ? IDD_WIZ_SAVE_CONTACT : IDD_WIZ_INI_LETTER);
        user.Click(IDCANCEL);

        std::vector<std::string> expected{"ResetKey 129",    "ResetKey 134", "GenerateKey 129",
                                          "GenerateKey 134", "Put Status=1", "Put Status=2"};
        // end() - 1 is the place of Status=2 and insert puts the entry before it, which gives
        // Status=1, KeyTransmitStatus=04, Status=2. No ActivateKey is expected for either profile.
        if (activatedAtOnce)
            expected.insert(expected.end() - 1, "Put KeyTransmitStatus=04");
        EXPECT_EQ(run.medium->journal, expected);
    }
}

TEST_F(WizUserKeys, LeavesActiveKeysAlone)
{
    // With these three active nothing is left to confirm, make or send, so Next leads straight to
    // saving. The bank signature key is not needed for that.
    SetStatus({KeyId::BankCiphering, KeyId::UserSignature, KeyId::UserCiphering}, "16");
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Click(IDCANCEL);
    EXPECT_THAT(medium->journal, IsEmpty());
}

} // namespace
