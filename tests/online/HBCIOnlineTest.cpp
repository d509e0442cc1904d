/*
 * Runs the online window against a fake bank dialog and compares the lines of its log, the calls
 * in the dialog's journal and the HKVVBVersion left in the parameters. RunDialog opens a dialog
 * and may try it a second time, SendByNumber and SendJob send requests, and Finish ends the
 * action. The fake hands out its queued answers in turn, and once they run out a call succeeds
 * unless a failure is set for it.
 */
#include "online/HBCIOnline.h"

#include "res/ids/Online.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/online/OwnerWindow.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kRefused = kErrorLine + "Abgelehnt (9800)";
const std::string kRetry = "Erneuter Versuch mit HKVVB Segmentversion 2";

qor::Response Refusal()
{
    return BankSays({{9800, "Abgelehnt"}});
}

// Posts rather than sends the key, so that it passes through the message loop, where a dialog
// looks for Enter and Escape.
void PostKey(HWND window, WPARAM key)
{
    PostMessageA(window, WM_KEYDOWN, key, 0);
}

class HBCIOnline : public testing::Test {
protected:
    /// The log of these steps.
    Lines Log(const std::function<void(CHBCIOnline&)>& steps)
    {
        // The window is made on the fixture's current dialog, so a test must replace or arrange
        // that before it calls Log. The lines about connecting and ending, which the full log
        // below shows, are not among those returned.
        User user([&] {
            CHBCIOnline online(dialog->Wrapped(), "", nullptr);
            steps(online);
            online.Finish();
        });
        Lines lines = CloseOnlineWindow(user);
        user.IsDone();
        return lines;
    }

    ComPtr<FakeDialog> dialog = Make<FakeDialog>();
};

TEST_F(HBCIOnline, LogsADialogFromBeginningToEndOverItsDisabledParent)
{
    const OwnerWindow owner;
    dialog->parameters->properties["Contact"] = "Müller & Söhne";
    // The line break inside the first text becomes two blanks, one for CR and one for LF, and so
    // does the break between the messages, since a result takes one line of the log.
    dialog->answers = {BankSays({{3010, "Soll &\r\nHaben"}, {3020, "Zweitens"}})};

    User user([&] {
        CHBCIOnline online(dialog->Wrapped(), CaptionForKind(DialogKind::LockKeys), owner.page);
        EXPECT_TRUE(online.RunDialog(DialogKind::LockKeys) &&
                    online.SendByNumber(PredefinedRequest::LockKeys));
        EXPECT_FALSE(online.IsDlgItemEnabled(IDC_ONLINE_CLOSE));
        online.CloseDialog();
        EXPECT_TRUE(online.WaitForClose());
    });
    EXPECT_FALSE(IsWindowEnabled(owner.sheet));
    EXPECT_EQ(user.Text(IDC_ONLINE_CONTACT), "Müller & Söhne");
    EXPECT_EQ(user.Text(IDC_ONLINE_ACTION), "Sperren der Kundenschlüssel");
    EXPECT_TRUE(user.IsVisible(IDC_ONLINE_COPYRIGHT));
    EXPECT_THAT(ReadLog(user),
                ElementsAre(LoadText(IDS_CONNECTING), kWarningLine + "Soll &  Haben (3010)  Zweitens (3020)",
                            LoadText(IDS_SENDING), LoadText(IDS_DISCONNECTING), LoadText(IDS_ONLINE_DONE)));
    user.Click(IDC_ONLINE_CLOSE);
    user.IsDone();

    EXPECT_TRUE(owner.IsEnabled());
    EXPECT_THAT(dialog->journal, ElementsAre("Open 10,", "SendPredefined 1", "Close"));
}

TEST_F(HBCIOnline, KeepsItsOwnWordsForANamelessContactAndHidesTheCopyrightOnRequest)
{
    TheSandbox().SetUserValue("ShowCopyright", "0");
    User user([&] { CHBCIOnline(dialog->Wrapped(), "", nullptr).Finish(); });
    EXPECT_EQ(user.Text(IDC_ONLINE_CONTACT), "Neuer Kontakt wird gerade eingerichtet");
    EXPECT_EQ(user.Text(IDC_ONLINE_ACTION), "Homebanking Dialog");
    EXPECT_FALSE(user.IsVisible(IDC_ONLINE_COPYRIGHT));
    user.Click(IDC_ONLINE_CLOSE);
    EXPECT_THAT(dialog->journal, IsEmpty());
}

TEST_F(HBCIOnline, EnablesItsParentWhenItCannotBeOpened)
{
    const OwnerWindow owner;
    // The null dialog makes the constructor throw, and no destructor runs for a window that was
    // never complete. The parent must therefore be enabled, and the innermost window reset, on the
    // way out of the constructor.
    EXPECT_EQ(ErrorOf([&] { const CHBCIOnline online(qor::Dialog(), "", owner.page); }), E_POINTER);
    EXPECT_TRUE(owner.IsEnabled());
    EXPECT_EQ(CTopLevelWnd::Innermost(), nullptr);
}

TEST_F(HBCIOnline, RetriesARefusedFinTsDialogOnceWithTheOlderHkvvb)
{
    using enum DialogKind;
    const std::string succeeded = "Die Synchronisation wurde erfolgreich abgeschlossen.";
    // RunDialog succeeds when there are more attempts than refusals: two attempts with one refusal
    // give 2 > 1, two with two give false. In these cases a second attempt needs a FinTS version,
    // a stored value other than 2 and a kind other than SendUserKeys or ChangeKeys. Under FinTS an
    // empty value starts as 3, and after two refusals the parameter is back at 3 while the result
    // version is empty.
    const struct {
        DialogKind kind;
        HbciVersionCode version;
        std::string stored;
        size_t refusals;
        Lines tried; ///< the HKVVB version of each attempt
        Lines log;
        std::string result;
        std::string left;
    } cases[] = {
        {Normal, kFinTs300, "", 0, {"3"}, {}, "3", "3"},
        {Normal, kFinTs300, "", 1, {"3", "2"}, {kRefused, kRetry, succeeded}, "2", "2"},
        {Synchronise, kFinTs400, "3", 1, {"3", "2"}, {kRefused, kRetry, succeeded}, "2", "2"},
        {FetchBankKeys, kFinTs300, "", 1, {"3", "2"}, {kRefused, kRetry}, "2", "2"},
        {Normal, kFinTs300, "", 2, {"3", "2"}, {kRefused, kRetry, kRefused}, "", "3"},
        {Normal, kFinTs300, "2", 1, {"2"}, {kRefused}, "2", "2"},
        {Normal, kHbci220, "", 1, {""}, {kRefused}, "", ""},
        {SendUserKeys, kFinTs300, "", 1, {"3"}, {kRefused}, "3", "3"},
        {ChangeKeys, kFinTs300, "", 1, {"3"}, {kRefused}, "3", "3"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(&example - cases);
        dialog = Make<FakeDialog>();
        dialog->version = example.version;
        dialog->answers.assign(example.refusals, Refusal());
        // The reference reaches into the fake's own parameters, so tried records the version in
        // force at each attempt, and the check at the end sees what RunDialog left there.
        std::string& parameter = dialog->parameters->properties["HKVVBVersion"] = example.stored;
        Lines tried;
        dialog->whenSent = [&](const std::string&) { tried.push_back(parameter); };

        const Lines log = Log([&](CHBCIOnline& online) {
            EXPECT_EQ(online.RunDialog(example.kind), example.tried.size() > example.refusals);
            EXPECT_EQ(online.ResultHKVVBVersion(), example.result);
        });
        EXPECT_EQ(log, example.log);
        EXPECT_EQ(tried, example.tried);
        EXPECT_EQ(parameter, example.left);
        EXPECT_THAT(dialog->journal, testing::Contains("Abort").Times(static_cast<int>(example.refusals)));
    }
}

TEST_F(HBCIOnline, GoesBackToHkvvbVersion3OnEveryWayOutOfAFailedRetry)
{
    const std::string failure = kErrorLine + kFakeFailure + " (80004005)";
    const struct {
        std::string name;
        std::function<void(std::optional<LostAnswer>&)> arrange;
        Lines log;
        Lines dialog;
    } cases[] = {
        {"the put of 2 goes through and fails",
         [this](std::optional<LostAnswer>& lost) {
             // The put takes effect and still reports a failure, so the parameter may hold 2
             // although no retry follows.
             lost.emplace(*dialog->parameters.get(), "Put HKVVBVersion=2");
         },
         {kRefused, failure},
         {"Open 1,", "Abort"}},
        {"the retry's Open fails",
         [this](std::optional<LostAnswer>&) {
             // Every Open after the first.
             dialog->whenSent = [this](const std::string&) { dialog->failures = {{"Open", E_FAIL}}; };
         },
         {kRefused, kRetry, failure},
         {"Open 1,", "Abort"}},
        {"the refused retry's Abort goes through and fails",
         [this](std::optional<LostAnswer>& lost) {
             // This refusal is for the retry. The 2 below picks the second Abort, since the first
             // must work for the retry to happen.
             dialog->answers.push_back(Refusal());
             lost.emplace(*dialog.get(), "Abort", 2);
         },
         {kRefused, kRetry, kRefused, failure},
         {"Open 1,", "Abort", "Open 1,", "Abort"}},
    };
    for (const auto& [name, arrange, told, journal] : cases) {
        SCOPED_TRACE(name);
        dialog = Make<FakeDialog>();
        dialog->version = kFinTs300;
        dialog->answers = {Refusal()};
        // Lives to the end of the round, so it covers the whole of Log and is gone before the next
        // round replaces the dialog it refers to.
        std::optional<LostAnswer> lost;
        arrange(lost);

        const Lines log = Log([](CHBCIOnline& online) {
            EXPECT_FALSE(online.RunDialog(DialogKind::Normal));
            EXPECT_EQ(online.ResultHKVVBVersion(), "");
        });
        EXPECT_EQ(log, told);
        EXPECT_EQ(dialog->journal, journal);
        EXPECT_EQ(dialog->parameters->properties["HKVVBVersion"], "3");
    }
}

TEST_F(HBCIOnline, SendsAPinThatTheBankRefusedOnlyOnce)
{
    // A wrong PIN tried again would count twice towards the lock of the access, and a locked one stays so.
    // A request that cannot be carried out (9010) says nothing of the PIN.
    const std::pair<int, size_t> cases[] = {{9942, 1}, {9931, 1}, {3938, 1}, {9340, 1}, {9010, 2}};
    for (const auto& [code, attempts] : cases) {
        SCOPED_TRACE(code);
        dialog = Make<FakeDialog>();
        dialog->version = kFinTs300;
        // Code 9800 alone would bring a retry, so the code before it is what prevents one. Two
        // answers are queued so that the retry after 9010 is refused too.
        dialog->answers.assign(2, BankSays({{code, "Nein"}, {9800, "Abgelehnt"}}));

        Log([](CHBCIOnline& online) { EXPECT_FALSE(online.RunDialog(DialogKind::Synchronise)); });
        EXPECT_THAT(dialog->journal, testing::Contains(testing::StartsWith("Open 3,")).Times(attempts));
        EXPECT_EQ(dialog->parameters->properties["HKVVBVersion"], "3");
    }
}

TEST_F(HBCIOnline, OpensNoDialogWithoutTheInternet)
{
    // A lambda without captures converts to a plain function pointer. Any value but ERROR_SUCCESS
    // means no connection, and that is found out before the first Open, so the journal stays
    // empty.
    DWORD(WINAPI * offline)(DWORD) = [](DWORD) -> DWORD { return ERROR_NETWORK_UNREACHABLE; };
    TheSandbox().exports["InternetAttemptConnect"] = reinterpret_cast<void*>(offline);
    EXPECT_THAT(Log([](CHBCIOnline& online) { EXPECT_FALSE(online.RunDialog(DialogKind::Normal)); }),
                ElementsAre(kErrorLine + LoadText(IDS_NO_INTERNET)));
    EXPECT_THAT(dialog->journal, IsEmpty());
}

TEST_F(HBCIOnline, TurnsComponentErrorsIntoLines)
{
    // An error of FACILITY_CONTROL is shown with its decimal code, the others with eight hex
    // digits, such as 80004005 for E_FAIL.
    dialog->failures = {{"Open 7", MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 291)},
                        {"SendPredefined", E_FAIL},
                        {"Close", E_ABORT}};
    // Open 7 fails just for ChangeKeys, so the Normal dialog after it opens. No step closes that
    // one, so it falls to Finish, and the failing Close gives the last line.
    const Lines log = Log([](CHBCIOnline& online) {
        EXPECT_FALSE(online.RunDialog(DialogKind::ChangeKeys));
        EXPECT_TRUE(online.RunDialog(DialogKind::Normal));
        EXPECT_FALSE(online.SendByNumber(PredefinedRequest::ChangeKeys));
    });
    const std::string failure = kErrorLine + kFakeFailure;
    EXPECT_THAT(log, ElementsAre(failure + " (291)", LoadText(IDS_SENDING), failure + " (80004005)",
                                 failure + " (80004004)"));
}

TEST_F(HBCIOnline, NamesAJobThatTheSyntaxKnowsAndHandsOutEvenARefusal)
{
    dialog->answers = {Refusal()};
    const Lines log = Log([](CHBCIOnline& online) {
        qor::Response response;
        EXPECT_FALSE(online.SendJob(Make<FakeSegment>("HKPAE")->Wrapped(), response));
        EXPECT_TRUE(response);
        EXPECT_TRUE(online.SendJob(Make<FakeSegment>("HKXYZ")->Wrapped(), response));

        // Without the syntax component SendJob fails before it sends, so the journal holds two
        // jobs. The response still held the previous answer and must come back empty.
        const ReplacedClass missing(clsid::kSyntax);
        EXPECT_FALSE(online.SendJob(Make<FakeSegment>("HKPAE")->Wrapped(), response));
        EXPECT_FALSE(response);
    });
    EXPECT_THAT(log, ElementsAre("PIN-Änderung wird an Banksystem übertragen.", kRefused,
                                 LoadText(IDS_SENDING), testing::EndsWith("(80040154)")));
    EXPECT_THAT(dialog->journal, ElementsAre("SendJob HKPAE", "SendJob HKXYZ"));
}

TEST_F(HBCIOnline, TakesAnErrorCodeWithoutATextForAFailure)
{
    EXPECT_THAT(Log([](CHBCIOnline& online) {
                    EXPECT_FALSE(online.ShowResult(BankSays({{9210, ""}})));
                }),
                ElementsAre(kErrorLine + "(9210)"));
}

TEST_F(HBCIOnline, ShowsRemarksOnTheBanksKeysInALineOfTheirOwn)
{
    const qor::Response response = MakeResponse({
        .messageReturn = {},
        .jobs = {{.job = Make<FakeSegment>("HKISA")->Wrapped(),
                  .returns = ReturnSegment("HIRMS", {{3010, "Keiner"}})}},
    });
    // The job's remark gets the first line, apart from the main text. The notice about the missing
    // return is a mere warning, so ShowResult still returns true.
    EXPECT_THAT(Log([&](CHBCIOnline& online) { EXPECT_TRUE(online.ShowResult(response)); }),
                ElementsAre(kWarningLine + "Keiner (3010)",
                            kWarningLine + "Keine Rückmeldung zur Gesamtnachricht! (9999)"));
}

TEST_F(HBCIOnline, HeedsEnterAndEscapeOnlyOnceTheActionIsOver)
{
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        bool closed = false;
        User user([&] {
            CHBCIOnline online(dialog->Wrapped(), "", nullptr);
            // This key arrives while the action still counts as running, and must not close the
            // window.
            PostKey(online.GetDlgItem(IDC_ONLINE_LOG), key);
            closed = online.WaitForClose();
        });
        ASSERT_FALSE(user.HasLeft());
        user.Do("press the key", [log = user.Control(IDC_ONLINE_LOG), key] { PostKey(log, key); });
        user.IsDone();
        // Both keys end the wait, but WaitForClose returns true for Enter and false for Escape.
        EXPECT_EQ(closed, key == VK_RETURN);
    }
}

TEST_F(HBCIOnline, PassesAQuitMessageOn)
{
    // Runs without a User, as PostQuitMessage puts WM_QUIT in the queue of the calling thread.
    // WaitForClose takes the message out of that queue, so it has to post it anew, with the exit
    // code 7, for the loop outside.
    CHBCIOnline online(dialog->Wrapped(), "", nullptr);
    PostQuitMessage(7);
    EXPECT_FALSE(online.WaitForClose());

    MSG message{};
    // PeekMessageA returns at once when the queue is empty, so a lost WM_QUIT fails the test
    // instead of hanging it.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 7U);
}

} // namespace
