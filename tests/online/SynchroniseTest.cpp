// The answers that the practice banks never give. PracticeSynchronisationTest.cpp has the main paths.
#include "online/Synchronise.h"

#include "res/ids/Online.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/online/OwnerWindow.h"

namespace {

using Lines = std::vector<std::string>;
using Properties = decltype(Recorder::properties);

const BankMessage kRefusal{9800, "Abgelehnt"};
const BankMessage kProcedures{3920, "Zugelassene Verfahren", {"900"}};

const std::string kRefused = kErrorLine + "Abgelehnt (9800)";
const std::string kRetry = "Erneuter Versuch mit HKVVB Segmentversion 2";
const std::string kAborted = "Die Synchronisation wurde abgebrochen";
const std::string kBackToClassic = "wieder auf das klassische TAN Verfahren umgestellt werden?";

// Wires one fake contact to a fake dialog, UPD and BPD, so that a test sets only what differs. By
// default the HBCI version is 300, the medium needs a system id, and the bank accepts a dialog
// once the prepared answers are used up.
class Synchronisation : public testing::Test {
protected:
    Synchronisation()
    {
        contact->dialog = dialog->Wrapped();
        contact->upd = upd->Wrapped();
        contact->bpd = bpd->Wrapped();
        stored = {{"CustomerID", "K1"}, {"CustomerSystemID", "S1"}, {"HBCIVersion", "300"}};
        dialog->medium->properties["CustomerSystemStatus"] = "1";
        // Notes version and procedures before the answer's writes are applied, so "3/900" tells
        // what the dialog was opened with. The exchange empties firstAnswerWrites, so later
        // answers write nothing. The account keeps a successful run from ending in the offer to
        // enter accounts by hand.
        dialog->whenSent = [this](const std::string&) {
            attempts.push_back(dialog->parameters->properties["HKVVBVersion"] + '/' +
                               stored["ITANVerfahren"]);
            upd->accounts = {Make<FakeSegment>("HIUPD")->Wrapped()};
            for (const auto& [name, value] : std::exchange(firstAnswerWrites, {}))
                stored[name] = value;
        };
    }

    // Whatever way a run ends, sheet and page must be enabled again.
    void TearDown() override { EXPECT_TRUE(owner.IsEnabled()); }

    User Start()
    {
        // Passes the child window, although the sheet above it is what gets disabled during the
        // run.
        return User([this] { Synchronise(contact->Wrapped(), owner.page); });
    }

    Lines Log()
    {
        User user = Start();
        Lines lines = CloseOnlineWindow(user);
        user.IsDone();
        return lines;
    }

    OwnerWindow owner;
    ComPtr<FakeContact> contact = Make<FakeContact>();
    ComPtr<FakeDialog> dialog = Make<FakeDialog>();
    ComPtr<FakeUpd> upd = Make<FakeUpd>();
    ComPtr<FakeBpd> bpd = Make<FakeBpd>();
    // Refers into contact, so it has to be declared after it. Changes made through it leave no
    // entry in the contact's journal.
    Properties& stored = contact->properties;
    /// What the component makes of the bank's first answer.
    Properties firstAnswerWrites;
    /// The HKVVB version and the TAN procedures with which each dialog was opened.
    Lines attempts;
};

// The journal shows Open 1 with nothing after the comma, though the contact has the customer id
// "K1". "0" in ManualUPD counts as not entered by hand, so no question comes up.
TEST_F(Synchronisation, OpensAPlainDialogForAMediumWithoutSystemId)
{
    dialog->medium->properties["CustomerSystemStatus"] = "0";
    stored["ManualUPD"] = "0";

    User user = Start();
    EXPECT_FALSE(IsWindowEnabled(owner.sheet));
    EXPECT_EQ(user.Text(IDC_ONLINE_ACTION), "Homebanking Kontakt synchronisieren");
    CloseOnlineWindow(user);

    EXPECT_THAT(dialog->journal, ElementsAre("Open 1,", "Close"));
    EXPECT_THAT(contact->journal, ElementsAre("Put MaxPINLength=99"));
    EXPECT_THAT(upd->journal, ElementsAre("Reset"));
    EXPECT_THAT(bpd->journal, ElementsAre("Reset"));
}

// After no, neither the contact nor the UPD has been written to, so the question has to come
// before the first change. After yes, the mark is cleared.
TEST_F(Synchronisation, LeavesAccountsEnteredByHandAloneUnlessTheUserAgrees)
{
    stored["ManualUPD"] = "1";
    Start().Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDNO, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    EXPECT_THAT(contact->journal, IsEmpty());
    EXPECT_THAT(upd->journal, IsEmpty());

    User user = Start();
    user.Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDYES);
    CloseOnlineWindow(user);
    EXPECT_EQ(stored["ManualUPD"], "");
}

// The mark may be cleared only once the UPD has really been emptied; otherwise the accounts would
// remain without it. No dialog is opened either.
TEST_F(Synchronisation, KeepsTheMarkOfAccountsEnteredByHandWhileTheyCannotBeDiscarded)
{
    stored["ManualUPD"] = "1";
    upd->accounts = {Make<FakeSegment>("HIUPD")->Wrapped()};
    upd->failures["Reset"] = E_FAIL;
    User user = Start();
    user.Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDYES);
    user.Answer(kFakeFailure);
    user.IsDone();

    EXPECT_EQ(stored["ManualUPD"], "1");
    EXPECT_EQ(upd->accounts.size(), 1U);
    EXPECT_THAT(dialog->journal, IsEmpty());
}

// The sheet is disabled before the run, so the run has to go back to the state it found and not
// simply enable the owner at its end.
TEST_F(Synchronisation, EndsSilentlyWithoutADialogAndLeavesADisabledOwnerSo)
{
    contact->dialog.reset();
    EnableWindow(owner.sheet, FALSE);
    Start().IsDone();
    EXPECT_FALSE(IsWindowEnabled(owner.sheet));
    EnableWindow(owner.sheet, TRUE);
}

TEST_F(Synchronisation, EndsWithTheErrorBoxAloneWhenTheComponentFails)
{
    dialog->failures["Open"] = E_FAIL;
    User user = Start();
    // Checked while the box is still waiting: the owner is released before the error is answered.
    EXPECT_TRUE(owner.IsEnabled());
    user.Answer(kFakeFailure);
    user.IsDone();
}

// With ITanBankSignature set and no BankCipheringKey, an extra Open 8 comes before the usual Open
// 3. The bank user id that it brings goes to both the contact and the medium. Once the key is
// there, the extra dialog is left out.
TEST_F(Synchronisation, FetchesMissingBankKeysFirst)
{
    stored["ITanBankSignature"] = "1";
    dialog->bankUserId = "B7";
    Log();
    EXPECT_THAT(dialog->journal, ElementsAre("Open 8,K1", "Close", "Open 3,K1", "Close"));
    EXPECT_EQ(stored["BankUserID"], "B7");
    EXPECT_EQ(dialog->medium->properties["BankUserID"], "B7");

    stored["BankCipheringKey"] = "C5";
    dialog->journal.clear();
    Log();
    EXPECT_THAT(dialog->journal, ElementsAre("Open 3,K1", "Close"));
}

// Contact and medium must agree on the bank user id whichever of these calls fails. If either put
// fails, even after it took effect, both go back to "B1"; once both have succeeded, later failures
// leave "B7". The dialog that is open at that moment is ended with Abort, not Close.
TEST_F(Synchronisation, AbortsTheOpenDialogAndKeepsOneBankUserIdWhenTheComponentFails)
{
    const Lines keysFetched = {"Open 8,K1", "Abort"};
    const Lines refusedOnce = {"Open 8,K1", "Close", "Open 3,K1", "Abort"};
    const struct {
        Recorder* component;
        std::string failingCall;
        bool afterItsWork;
        bool bankRefuses;
        Lines dialog;
        std::string bankUserId;
    } cases[] = {
        {dialog->medium.get(), "Put BankUserID", false, false, keysFetched, "B1"},
        {dialog->medium.get(), "Put BankUserID", true, false, keysFetched, "B1"},
        {contact.get(), "Put BankUserID", false, false, keysFetched, "B1"},
        {contact.get(), "Put BankUserID", true, false, keysFetched, "B1"},
        {dialog->parameters.get(), "Get HKVVBVersion", false, true, refusedOnce, "B7"},
        {dialog->parameters.get(), "Put HKVVBVersion=2", false, true, refusedOnce, "B7"},
        {contact.get(),
         "Refresh",
         false,
         false,
         {"Open 8,K1", "Close", "Open 3,K1", "Close", "Open 1,K1", "Abort"},
         "B7"},
    };
    stored["ITanBankSignature"] = stored["SEPASupported"] = "1";
    contact->offersSepaAccounts = true;
    dialog->bankUserId = "B7";
    for (const auto& example : cases) {
        const auto& [component, failingCall, afterItsWork, bankRefuses, told, bankUserId] = example;
        SCOPED_TRACE(&example - cases);
        stored["BankUserID"] = dialog->medium->properties["BankUserID"] = "B1";
        dialog->journal.clear();
        dialog->answers = {BankSays({})};
        if (bankRefuses)
            dialog->answers.push_back(BankSays({kRefusal}));
        std::optional<LostAnswer> lost;
        if (afterItsWork)
            lost.emplace(*component, failingCall);
        else
            component->failures = {{failingCall, E_FAIL}};
        User user = Start();
        user.Answer(kFakeFailure);
        user.IsDone();
        component->failures.clear();

        EXPECT_EQ(dialog->journal, told);
        EXPECT_EQ(stored["BankUserID"], bankUserId);
        EXPECT_EQ(dialog->medium->properties["BankUserID"], bankUserId);
    }
}

// Version 2 is meant for the retry, so a failure there must put 3 back. The rows fail at setting
// the 2, at opening the retry and just after opening it. Abort appears where a dialog was open at
// the time.
TEST_F(Synchronisation, GoesBackToHkvvbVersion3OnEveryWayOutOfAFailedRetry)
{
    const struct {
        std::string name;
        std::function<void(std::optional<LostAnswer>&)> arrange;
        Lines dialog;
    } cases[] = {
        {"the put of 2 goes through and fails",
         [this](std::optional<LostAnswer>& lost) {
             lost.emplace(*dialog->parameters.get(), "Put HKVVBVersion=2");
         },
         {"Open 3,K1", "Abort"}},
        {"the retry's Open fails",
         [this](std::optional<LostAnswer>&) {
             // Every Open after the first.
             dialog->whenSent = [this](const std::string&) { dialog->failures = {{"Open", E_FAIL}}; };
         },
         {"Open 3,K1", "Close"}},
        {"the retry's Open goes through and fails",
         [this](std::optional<LostAnswer>& lost) { lost.emplace(*dialog.get(), "Open 3", 2); },
         {"Open 3,K1", "Close", "Open 3,K1", "Abort"}},
    };
    for (const auto& [name, arrange, told] : cases) {
        SCOPED_TRACE(name);
        // Clears what the previous row left. This has to come before arrange, or it would wipe the
        // failure just set up.
        dialog->whenSent = nullptr;
        dialog->failures.clear();
        dialog->journal.clear();
        dialog->answers = {BankSays({kRefusal})};
        std::optional<LostAnswer> lost;
        arrange(lost);
        User user = Start();
        user.Answer(kFakeFailure);
        user.IsDone();

        EXPECT_EQ(dialog->journal, told);
        EXPECT_EQ(dialog->parameters->properties["HKVVBVersion"], "3");
    }
}

// The contact starts without a procedure, so the first refusal leads to the retry with version 2.
// When 900 turns up during it, the second refusal ends in the question about the classic
// procedure, and answering no must bring back 3 as well.
TEST_F(Synchronisation, GoesBackToHkvvbVersion3WhenTheRetryEndsOnATwoStepProcedure)
{
    dialog->answers.assign(2, BankSays({kRefusal}));
    int opened = 0;
    dialog->whenSent = [&](const std::string&) {
        // The component takes a two-step procedure from the bank's answer to the retry.
        if (++opened == 2)
            stored["ITANVerfahren"] = "900";
    };
    User user = Start();
    user.Answer(kBackToClassic, IDNO);
    EXPECT_THAT(CloseOnlineWindow(user), ElementsAre(kRefused, kRetry, kRefused, kAborted));
    user.IsDone();
    EXPECT_EQ(dialog->parameters->properties["HKVVBVersion"], "3");
}

// After a success version 2 stays in force: the attempts are "3/", "2/" and "2/", the last being
// the SEPA dialog. The system id is kept.
TEST_F(Synchronisation, SucceedsWithTheOlderHkvvbAndRefreshesSepaDataInANewDialog)
{
    stored["SEPASupported"] = "1";
    dialog->answers = {BankSays({kRefusal})};
    EXPECT_THAT(Log(), ElementsAre(kRefused, kRetry, "SEPA Kontoinformationen werden aktualisiert...",
                                   "Die Synchronisation wurde erfolgreich abgeschlossen."));
    EXPECT_THAT(dialog->journal,
                ElementsAre("Open 3,K1", "Close", "Open 3,K1", "Close", "Open 1,K1", "Close"));
    EXPECT_THAT(attempts, ElementsAre("3/", "2/", "2/"));
    EXPECT_EQ(stored["CustomerSystemID"], "S1");
}

// The failed Close leaves no journal entry, and the single Open shows that no SEPA dialog
// followed. The failure goes to the log and raises no box.
TEST_F(Synchronisation, OpensNoDialogForSepaDataWhileTheLastOneFailsToClose)
{
    stored["SEPASupported"] = "1";
    dialog->failures["Close"] = E_FAIL;
    EXPECT_THAT(Log(), testing::Contains(HasSubstr(kFakeFailure)));
    EXPECT_THAT(dialog->journal, ElementsAre("Open 3,K1"));
}

TEST_F(Synchronisation, RestoresTheSettingsWhenTheRetryFailsToo)
{
    stored["ITANVerfahren"] = stored["Sicherheitsfunktion"] = "999";
    stored["SEPASupported"] = "1";
    // The first answer wipes both settings, so finding "999" twice, joined as "999999", shows that
    // they were put back and not merely left alone.
    firstAnswerWrites = {{"ITANVerfahren", ""}, {"Sicherheitsfunktion", ""}};
    dialog->answers.assign(2, BankSays({kRefusal}));

    EXPECT_THAT(Log(), ElementsAre(kRefused, kRetry, kRefused));
    EXPECT_EQ(dialog->parameters->properties["HKVVBVersion"], "3");
    EXPECT_EQ(stored["ITANVerfahren"] + stored["Sicherheitsfunktion"], "999999");
    EXPECT_EQ(stored["CustomerSystemID"], "");
}

// Version 220 gets no second attempt and the HKVVB parameter is not written. Without whenSent the
// UPD stays empty, yet the failed run must not offer to enter accounts, as Log answers no box.
TEST_F(Synchronisation, NeitherRetriesBeforeFinTsNorOffersAccountsAfterAFailure)
{
    stored["HBCIVersion"] = "220";
    dialog->whenSent = nullptr;
    dialog->answers = {BankSays({kRefusal})};
    EXPECT_THAT(Log(), ElementsAre(kRefused));
    EXPECT_THAT(dialog->parameters->journal, IsEmpty());
}

// The procedures that come with the first refusal lead to one more attempt, with 900 in place of
// 999. Three refusals are ready, so a further attempt would show as a third entry. The log ends
// with one refusal line for two dialogs.
TEST_F(Synchronisation, SwitchesToTwoStepOnlyOnce)
{
    stored["ITANVerfahren"] = stored["Sicherheitsfunktion"] = "999";
    firstAnswerWrites = {{"ITANVerfahren", "900"}};
    dialog->answers.assign(3, BankSays({kRefusal, kProcedures}));

    EXPECT_THAT(Log(), ElementsAre(kRefused));
    EXPECT_THAT(attempts, ElementsAre("3/999", "3/900"));
    EXPECT_EQ(stored["Sicherheitsfunktion"], "");
}

// A new procedure alone would lead to another attempt, as in the test above. The refused PIN takes
// precedence, because sending it again would use up another of the user's tries at the bank.
TEST_F(Synchronisation, DoesNotTryAgainWhenATwoStepBankRefusesThePin)
{
    firstAnswerWrites = {{"ITANVerfahren", "900"}};
    dialog->answers = {BankSays({{9942, "PIN falsch"}, kProcedures})};
    EXPECT_THAT(Log(), ElementsAre(kErrorLine + "PIN falsch (9942)", kAborted));
    EXPECT_THAT(dialog->journal, ElementsAre("Open 3,K1", "Close"));
}

// 9942 and 9340 stop the run after "3/", while 9010 goes on to "2/". The version is back at 3 in
// either case.
TEST_F(Synchronisation, SendsARefusedPinOnlyOnceOnTheClassicProcedure)
{
    const std::pair<int, Lines> cases[] = {{9942, {"3/"}}, {9340, {"3/"}}, {9010, {"3/", "2/"}}};
    for (const auto& [code, tried] : cases) {
        SCOPED_TRACE(code);
        attempts.clear();
        dialog->answers.assign(2, BankSays({{code, "Nein"}}));
        Log();
        EXPECT_EQ(attempts, tried);
        EXPECT_EQ(dialog->parameters->properties["HKVVBVersion"], "3");
    }
}

// With no, the first run restores "901" over the "902" that the answer wrote. In the second run,
// yes empties the procedures and opens another dialog, which meets no refusal. So attempts has one
// entry from the first run and two from the second.
TEST_F(Synchronisation, OffersTheWayBackToTheClassicProcedure)
{
    stored["ITANVerfahren"] = "900;901";
    stored["Sicherheitsfunktion"] = "901";
    firstAnswerWrites = {{"ITANVerfahren", "902"}, {"Sicherheitsfunktion", "902"}};
    dialog->answers.assign(2, BankSays({kRefusal}));
    {
        User user = Start();
        user.Answer(kBackToClassic, IDNO, MB_YESNO | MB_ICONQUESTION);
        EXPECT_THAT(CloseOnlineWindow(user), ElementsAre(kRefused, kAborted));
        EXPECT_EQ(stored["Sicherheitsfunktion"], "901");
    }

    User user = Start();
    user.Answer(kBackToClassic, IDYES);
    EXPECT_THAT(CloseOnlineWindow(user), IsEmpty());
    EXPECT_THAT(attempts, ElementsAre("3/900;901", "3/900;901", "3/"));
    EXPECT_EQ(stored["Sicherheitsfunktion"], "");
}

class FailedSynchronisation;

/// What goes wrong, and what the user is told of it.
struct Failure {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores alone.
    std::string name;
    std::function<void(FailedSynchronisation&)> arrange;
    // Tells what the test must do to let the run end: answer the error box, close the online
    // window and read its log, or nothing.
    enum class Ending { ErrorBox, Log, Silently } ending;
    Lines told;
};

// googletest finds this by its name and prints it in place of the raw bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* stream)
{
    *stream << failure.name;
}

/// A contact with two accounts entered by hand and a two-step procedure chosen, whose bank sends no accounts.
class FailedSynchronisation : public Synchronisation, public testing::WithParamInterface<Failure> {
public:
    static std::vector<Failure> Failures()
    {
        using enum Failure::Ending;
        return {
            {"TheMediumTakesNoBankUserId",
             [](FailedSynchronisation& test) {
                 test.stored["ITanBankSignature"] = "1";
                 test.dialog->bankUserId = "B7";
                 test.dialog->medium->failures = {{"Put BankUserID", E_FAIL}};
             },
             ErrorBox,
             {kFakeFailure}},
            {"TheBankRefusesTheProcedure",
             [](FailedSynchronisation& test) {
                 test.dialog->answers = {BankSays({kRefusal, kProcedures})};
             },
             Log,
             {kRefused}},
            {"ThePlainDialogFails",
             [](FailedSynchronisation& test) {
                 test.dialog->medium->properties["CustomerSystemStatus"] = "0";
                 test.dialog->answers = {BankSays({kRefusal})};
                 test.firstAnswerWrites.clear();
             },
             Log,
             {kRefused}},
            {"TheBpdCannotBeReset",
             [](FailedSynchronisation& test) {
                 test.bpd->failures = {{"Reset", E_FAIL}};
             },
             ErrorBox,
             {kFakeFailure}},
            {"ThereIsNoDialog",
             [](FailedSynchronisation& test) { test.contact->dialog.reset(); },
             Silently,
             {}},
        };
    }

protected:
    using Fields = decltype(Recorder::properties);
    // The fake keeps a field under group and element joined by a comma, while GetField takes the
    // two separately.
    static constexpr const char* kAccountNumber = "Kontoverbindung1,Kontonummer1";

    FailedSynchronisation()
    {
        stored["ManualUPD"] = "1";
        stored["ITANVerfahren"] = "900,901";
        stored["Sicherheitsfunktion"] = "901";
        upd->hiupa = Make<FakeSegment>("HIUPA", Fields{{"Benutzerkennung1,1", "anna"}})->Wrapped();
        for (const char* number : {"4711", "4712"})
            upd->accounts.push_back(Make<FakeSegment>("HIUPD", Fields{{kAccountNumber, number}})->Wrapped());
        // Whatever the bank says, the component makes another procedure of it.
        firstAnswerWrites = {{"ITANVerfahren", "902"}, {"Sicherheitsfunktion", "902"}};
        // Replaces the hook of the base fixture: no account arrives here, so those found after the
        // run can only be the ones set up above.
        dialog->whenSent = [this](const std::string&) {
            for (const auto& [name, value] : std::exchange(firstAnswerWrites, {}))
                stored[name] = value;
        };
    }

    /// The name of each segment with its user id or account number, as the UPD hands them out.
    [[nodiscard]] Lines Accounts() const
    {
        const qor::Upd handedOut = upd->Wrapped();
        Lines accounts;
        if (const qor::Segment general = handedOut.GetHiupa())
            accounts.push_back("HIUPA " + general.GetField("Benutzerkennung1", 1).ToText());
        const qor::Segments list = handedOut.GetAccounts();
        for (int index = 0; index < list.GetCount(); ++index)
            accounts.push_back("HIUPD " +
                               list.GetItem(index).GetField("Kontoverbindung1", "Kontonummer1").ToText());
        return accounts;
    }
};

// The user agrees to discard the accounts in each row, yet accounts, mark and procedures must all
// be there at the end, since the bank sent nothing to replace them.
TEST_P(FailedSynchronisation, LeavesTheContactAsItWas)
{
    const Failure& failure = GetParam();
    failure.arrange(*this);

    User user = Start();
    user.Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDYES);
    Lines told;
    if (failure.ending == Failure::Ending::ErrorBox) {
        user.Answer(kFakeFailure);
        told = {kFakeFailure};
    } else if (failure.ending == Failure::Ending::Log) {
        told = CloseOnlineWindow(user);
    }
    user.IsDone();

    EXPECT_EQ(told, failure.told);
    EXPECT_THAT(Accounts(), ElementsAre("HIUPA anna", "HIUPD 4711", "HIUPD 4712"));
    EXPECT_EQ(stored["ManualUPD"], "1");
    EXPECT_EQ(stored["ITANVerfahren"] + '/' + stored["Sicherheitsfunktion"], "900,901/901");
}

INSTANTIATE_TEST_SUITE_P(, FailedSynchronisation, testing::ValuesIn(FailedSynchronisation::Failures()),
                         [](const testing::TestParamInfo<Failure>& test) { return test.param.name; });

// The counterpart of the test above: accounts that came with the refusal stay, so neither the old
// HIUPA nor the mark returns.
TEST_F(FailedSynchronisation, KeepsTheAccountsThatTheBankSentAlongWithItsRefusal)
{
    dialog->answers = {BankSays({kRefusal, kProcedures})};
    dialog->whenSent = [this](const std::string&) {
        upd->accounts = {Make<FakeSegment>("HIUPD", Fields{{kAccountNumber, "9999"}})->Wrapped()};
    };
    User user = Start();
    user.Answer(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, IDYES);
    CloseOnlineWindow(user);
    user.IsDone();

    EXPECT_THAT(Accounts(), ElementsAre("HIUPD 9999"));
    EXPECT_EQ(stored["ManualUPD"], "");
}

} // namespace
