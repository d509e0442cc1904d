/*
 * Plays a user through the PIN and TAN jobs against a scripted bank held in memory. ScriptedBank
 * ties the offered segments to a contact, Start runs one action on it, and the User answers boxes
 * and fills forms in the order in which the action brings them up. What went out is then read from
 * the dialog's journal and its last job. Offers, contact properties, failures and answers have to
 * be in place before Start, because the action works with them as it runs.
 */
#include "framework/Files.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/online/pintan/PinTanRun.h"

namespace {

// Builds the offer of one job: HITAZS in version 3, for instance, is what lets HKTAZ 3 be sent.
// Fields are keyed by group and element, as in "Parameter1,TANListennummerErforderlich1".
qor::Segment Offer(const std::string& name, int version = 1, decltype(Recorder::properties) fields = {})
{
    return Make<FakeSegment>(name, std::move(fields), version)->Wrapped();
}

/// A contact at a bank that offers what the test says.
struct ScriptedBank {
    // The members are initialised before this body runs, so the actions object already holds the
    // contact when the bank data and the dialog are put into it. That works because an action
    // looks them up when it runs.
    explicit ScriptedBank(std::vector<qor::Segment> offers)
    {
        bpd->segments = std::move(offers);
        contact->bpd = bpd->Wrapped();
        contact->dialog = dialog->Wrapped();
        contact->properties["Contact"] = "Müller & Söhne";
    }

    // Reads from the job the dialog was given last, so it tells something only after a job has
    // been sent.
    [[nodiscard]] std::string Sent(const char* field) const
    {
        return dialog->lastJob.GetField(field, 1).ToText();
    }

    ComPtr<FakeBpd> bpd = Make<FakeBpd>();
    ComPtr<FakeDialog> dialog = Make<FakeDialog>();
    ComPtr<FakeContact> contact = Make<FakeContact>();
    // Has to stay behind the contact it is built from, since members are initialised in the order
    // of their declaration.
    PinTanActions actions{contact->Wrapped()};
};

// Filters its own copy and keeps the order of the ids, so the result can be compared with a list
// written in that order.
std::vector<UINT> Visible(const User& user, std::vector<UINT> controls)
{
    std::erase_if(controls, [&](UINT id) { return !user.IsVisible(id); });
    return controls;
}

// The one offer belongs to none of the seven jobs, so each action must end with an error box as
// its first and last window. The PIN change has a text of its own for this. The empty journal
// shows that the dialog was not even opened.
TEST(PinTanActions, ReportAJobThatIsNotOfferedBeforeAnythingIsAskedOrSent)
{
    ScriptedBank bank({Offer("HIPINS")});
    for (const PinTanAction action :
         {&PinTanActions::ChangeOnlinePin, &PinTanActions::BlockOnlinePin, &PinTanActions::UnblockOnlinePin,
          &PinTanActions::RequestTanList, &PinTanActions::ActivateTanList, &PinTanActions::BlockTanList,
          &PinTanActions::RequestTanUsage}) {
        User user = Start(bank.actions, action);
        user.Answer(action == &PinTanActions::ChangeOnlinePin ? IDS_PIN_CHANGE_NOT_OFFERED
                                                              : IDS_JOB_NOT_OFFERED,
                    IDOK, MB_ICONERROR);
        user.IsDone();
    }
    EXPECT_THAT(bank.dialog->journal, IsEmpty());
}

// Each action used here has its job offered, so it gets past the check of the offers and what
// stops it is the user or the component.
TEST(PinTanActions, SendNothingWhenTheUserBacksOutOrAComponentFails)
{
    ScriptedBank bank({Offer("HIPAES"), Offer("HIPSPS"), Offer("HITLFS"), Offer("HITSPS")});
    {
        User user = Start(bank.actions, &PinTanActions::BlockOnlinePin);
        user.Answer(IDS_CONFIRM_BLOCK_PIN, IDNO);
        user.IsDone();
    }
    for (const PinTanAction action :
         {&PinTanActions::ChangeOnlinePin, &PinTanActions::ActivateTanList, &PinTanActions::BlockTanList}) {
        // The failure set at the end of the previous round would otherwise keep the form from
        // opening, and there would be nothing to cancel.
        bank.contact->failures.clear();
        Start(bank.actions, action).Click(IDCANCEL);

        // With the contact's name unreadable, the error box comes in place of the form.
        bank.contact->failures["Get Contact"] = E_FAIL;
        Start(bank.actions, action).Answer(kFakeFailure, IDOK, MB_ICONERROR);
    }
    EXPECT_THAT(bank.dialog->journal, IsEmpty());
}

// The "HI" form wins over the "DI" form even with both on offer. Among DITAZS 2 and 3, a contact
// without procedures gets version 3 and one with "900" gets version 2; if 2 is missing, what is
// there is taken, here version 1.
TEST(PinTanActions, ChooseTheFormAndVersionOfAJobByTheBpd)
{
    const struct {
        const char* what;
        std::vector<qor::Segment> offers;
        const char* procedures;
        bool lookedUpBefore;
        const char* job;
    } cases[] = {
        {"the standard form first", {Offer("HITAZS", 3), Offer("DITAZS", 2)}, "900", false, "HKTAZ 3"},
        {"classic", {Offer("DITAZS", 2), Offer("DITAZS", 3)}, "", false, "DKTAZ 3"},
        {"two-step", {Offer("DITAZS", 2), Offer("DITAZS", 3)}, "900", false, "DKTAZ 2"},
        {"two-step without its version", {Offer("DITAZS", 1)}, "900", false, "DKTAZ 1"},
        {"a preference that stays", {Offer("HITAZS", 2), Offer("HITAZS", 3)}, "900", true, "HKTAZ 2"},
    };
    for (const auto& example : cases) {
        ScriptedBank bank(example.offers);
        bank.contact->properties["ITANVerfahren"] = example.procedures;
        // The first answer is for the opening of the dialog, the second refuses the job itself.
        bank.dialog->answers = {BankSays({}), BankSays({{9010, "Abgelehnt"}})};
        // The lookup is made only for the last case, as && stops at false. It finds no PIN change
        // on offer, yet it counts: the usage job after it is expected in version 2 although 3 is
        // offered too.
        EXPECT_FALSE(example.lookedUpBefore && bank.actions.IsSupported(transaction::kChangePin));

        User user = Start(bank.actions, &PinTanActions::RequestTanUsage);
        CloseOnlineWindow(user);
        const qor::Segment& job = bank.dialog->lastJob;
        EXPECT_EQ(Format("%s %d", job.GetName().c_str(), job.GetVersion()), example.job) << example.what;
    }
    EXPECT_THAT(TheSandbox().opened, IsEmpty()) << "a refused job has no report";
}

// In the standard form, mode 1 adds the new TAN to the old one, mode 2 the list number and mode 3
// both. A two-step contact is not asked for the new TAN, so mode 3 leaves old TAN and number. In
// the other form, version 2 asks a two-step contact for no TAN at all and shows a note.
TEST(PinTanActions, AskWhatTheBankNeedsToActivateAList)
{
    const auto standard = [](const char* mode) {
        return Offer("HITLFS", 2, {{"Parameter1,TANListenFreischaltungsmodus1", mode}});
    };
    // Here the flag is a truth value written as "0" or "-1", not a mode from 0 to 3.
    const auto particular = [](int version, const char* needsNumber) {
        return Offer("DITLFS", version, {{"Parameter1,TANListennummerErforderlich1", needsNumber}});
    };
    constexpr UINT kOld = IDC_OLD_LIST_TAN;
    constexpr UINT kNew = IDC_NEW_LIST_TAN;
    constexpr UINT kNumber = IDC_TAN_LIST_NUMBER;
    const struct {
        qor::Segment offer;
        const char* twoStep;
        std::vector<UINT> shown;
    } cases[] = {
        {standard("0"), "", {kOld}},
        {standard("1"), "", {kOld, kNew}},
        {standard("2"), "", {kOld, kNumber}},
        {standard("3"), "", {kOld, kNew, kNumber}},
        {standard("3"), "1", {kOld, kNumber}},
        {particular(2, "0"), "", {kOld, kNew}},
        {particular(1, "-1"), "1", {kOld, kNumber}},
        {particular(2, "0"), "1", {IDC_TWO_STEP_NOTE}},
    };
    for (const auto& example : cases) {
        ScriptedBank bank({example.offer});
        bank.contact->properties["ITanSupported"] = example.twoStep;
        User user = Start(bank.actions, &PinTanActions::ActivateTanList);
        // The pointer difference is the index of the case, which names it in a failure.
        EXPECT_EQ(Visible(user, {kOld, kNew, kNumber, IDC_TWO_STEP_NOTE}), example.shown) << &example - cases;
        user.Click(IDCANCEL);
    }
}

// The two TANs travel by different ways: the new one as a field of the job, the old one through
// the medium's TAN property.
TEST(PinTanActions, InsistOnNumberAndNewTanAndHandTheOldTanToTheOpenDialog)
{
    ScriptedBank bank({Offer("HITLFS", 1, {{"Parameter1,TANListenFreischaltungsmodus1", "3"}})});
    std::vector<std::string> tanAtEachMessage;
    // Called for the opening and then for the job. The expected pair of "" and "111111" proves
    // that the old TAN is set only once the dialog is open, so the opening cannot use it up.
    bank.dialog->whenSent = [&](const auto&) {
        tanAtEachMessage.push_back(bank.dialog->medium->properties["TAN"]);
    };

    User user = Start(bank.actions, &PinTanActions::ActivateTanList);
    // Mode 3 wants number and new TAN. The number is checked first, and after either message the
    // form stays open with what was typed.
    user.Click(IDOK);
    user.Answer(IDS_TAN_LIST_NUMBER_MISSING, IDOK, MB_ICONEXCLAMATION);
    user.Type(IDC_TAN_LIST_NUMBER, "7");
    user.Click(IDOK);
    user.Answer(IDS_TAN_MISSING, IDOK, MB_ICONEXCLAMATION);
    user.Type(IDC_NEW_LIST_TAN, "222222");
    user.Type(IDC_OLD_LIST_TAN, "111111");
    user.Click(IDOK);
    CloseOnlineWindow(user);

    EXPECT_THAT(bank.dialog->journal, ElementsAre("Open 1,", "SendJob HKTLF", "Close"));
    EXPECT_THAT(tanAtEachMessage, ElementsAre("", "111111"));
    EXPECT_EQ(bank.Sent("NeueTAN1"), "222222");
    EXPECT_EQ(bank.Sent("TANListennummer1"), "7");
}

// The two forms keep this flag in differently named fields, with "1" for yes in one and "-1" in
// the other.
TEST(PinTanActions, AskForTheNumberOfTheListToBlockOnlyIfTheBankWantsIt)
{
    const std::pair<qor::Segment, std::string> cases[] = {
        {Offer("HITSPS", 1, {{"Parameter1,TANListennummerErforderlichCode1", "0"}}), ""},
        {Offer("HITSPS", 1, {{"Parameter1,TANListennummerErforderlichCode1", "1"}}), "7"},
        {Offer("DITSPS", 1, {{"Parameter1,TANListennummerErforderlich1", "-1"}}), "7"},
    };
    for (const auto& [offer, number] : cases) {
        ScriptedBank bank({offer});
        User user = Start(bank.actions, &PinTanActions::BlockTanList);
        EXPECT_EQ(user.IsVisible(IDC_TAN_LIST_NUMBER), !number.empty());
        // Without a number to ask for, this click already sends the job; otherwise it brings up
        // the message and a second click is needed.
        user.Click(IDOK);
        if (!number.empty()) {
            user.Answer(IDS_TAN_LIST_NUMBER_MISSING);
            user.Type(IDC_TAN_LIST_NUMBER, number);
            user.Click(IDOK);
        }
        CloseOnlineWindow(user);
        EXPECT_EQ(bank.Sent("TANListennummer1"), number);
    }
}

// With limits of 5 and 6, the four characters of the old PIN are enough to keep OK disabled,
// though the other two are long enough.
TEST(PinTanActions, HoldAllThreePinsToTheContactsLimits)
{
    ScriptedBank bank({Offer("HIPAES")});
    bank.contact->properties.insert({{"MinPINLength", "5"}, {"MaxPINLength", "6"}});

    User user = Start(bank.actions, &PinTanActions::ChangeOnlinePin);
    EXPECT_FALSE(user.CanUse(IDOK));
    TypePins(user, "1234", "abcde", "abcde");
    EXPECT_FALSE(user.CanUse(IDOK));
    // Both new entries have seven characters and differ in the last. Cut to six, each is "abcdef",
    // so they match; if one field lacked the limit, the mismatch message would come.
    TypePins(user, "12345", "abcdefg", "abcdefX");
    user.Click(IDHELP);
    user.Click(IDOK);
    CloseOnlineWindow(user);

    EXPECT_EQ(bank.Sent("NeuePIN1"), "abcdef");
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("PassphrasePIN_ändern.htm"));
}

// The contact has no limits here, so OK can be used with empty fields. The comparison minds the
// case: "abc" and "ABC" differ.
TEST(PinTanActions, StartOverAfterAMismatchAndTakeAnEmptyPinOnlyWhenConfirmed)
{
    ScriptedBank bank({Offer("DIPAES")});
    User user = Start(bank.actions, &PinTanActions::ChangeOnlinePin);

    TypePins(user, "12345", "abc", "ABC");
    user.Click(IDOK);
    user.Answer(IDS_ONLINE_PIN_MISMATCH, IDOK, MB_ICONEXCLAMATION);
    EXPECT_EQ(user.Text(IDC_ONLINE_PIN_OLD) + user.Text(IDC_ONLINE_PIN_NEW) +
                  user.Text(IDC_ONLINE_PIN_REPETITION),
              "");

    // The order matters: Cancel leads back to the form, so OK can be clicked again, and the second
    // answer sends the empty PIN.
    for (const int answer : {IDCANCEL, IDOK}) {
        user.Click(IDOK);
        user.Answer(IDS_CONFIRM_EMPTY_PIN, answer, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONEXCLAMATION);
    }
    CloseOnlineWindow(user);
    EXPECT_THAT(bank.dialog->journal, testing::Contains("SendJob DKPAE"));
    EXPECT_EQ(bank.Sent("NeuePIN1"), "");
}

// The parent is disabled while the action runs and must be enabled again whichever of the three
// steps fails. The failure appears as a line in the online window, not in a box.
TEST(PinTanActions, GiveTheParentBackWhateverGoesWrongOnline)
{
    HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    for (const char* failing : {"Open", "SendJob", "Close"}) {
        ScriptedBank bank({Offer("HIPSPS")});
        bank.dialog->failures[failing] = E_FAIL;

        User user = Start(bank.actions, &PinTanActions::BlockOnlinePin, parent);
        user.Answer(IDS_CONFIRM_BLOCK_PIN, IDYES);
        EXPECT_FALSE(IsWindowEnabled(parent));
        EXPECT_THAT(CloseOnlineWindow(user), testing::Contains(HasSubstr(kFakeFailure))) << failing;
        user.IsDone();
        EXPECT_TRUE(IsWindowEnabled(parent)) << failing;
    }
    DestroyWindow(parent);
}

// The job is offered, so the missing dialog is what ends the action, without a window.
TEST(PinTanActions, EndQuietlyForAContactWithoutADialog)
{
    ScriptedBank bank({Offer("HITAZS")});
    bank.contact->dialog.reset();
    Start(bank.actions, &PinTanActions::RequestTanUsage).IsDone();
}

TEST(PinTanActions, OpenNoReportThatCouldNotBeWritten)
{
    ScriptedBank bank({Offer("HITAZS")});
    bank.dialog->answers = {BankSays({}), MakeResponse({.jobs = {{}}})};
    const std::string path = JoinPath(TempFolder(), "TANList.html");
    // Share mode 0 keeps the file from being opened a second time while this handle lives, so
    // writing the report fails. CREATE_NEW requires that no such file exists yet.
    const UniqueKernelObject heldByAnother =
        AdoptFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));

    User user = Start(bank.actions, &PinTanActions::RequestTanUsage);
    CloseOnlineWindow(user);
    user.IsDone();
    EXPECT_THAT(TheSandbox().opened, IsEmpty());
}

} // namespace
