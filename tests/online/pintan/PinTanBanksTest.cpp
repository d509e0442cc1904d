// The seven jobs from the button to the bank: one practice bank offers their "HK" form, one their "DK" form.
#include "framework/Files.h"
#include "res/ids/Online.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"
#include "tests/online/pintan/PinTanRun.h"

namespace {

using testing::ContainsRegex;
using testing::StartsWith;
using Log = std::vector<std::string>;

// No is the default button, so a stray Enter does not start a job.
constexpr UINT kQuestion = MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION;

// Holds for a log without an error line, whatever else is in it.
auto Succeeds()
{
    return Not(testing::Contains(StartsWith(kErrorLine)));
}

// Marker and text must be in the same line; an error and the text in two separate lines do not
// match.
auto IsRefusedWith(const std::string& text)
{
    return testing::Contains(testing::AllOf(StartsWith(kErrorLine), HasSubstr(text)));
}

// The caption has to be read before the window is closed. IsDone comes last, as the action ends
// only after its window has gone.
Log Finish(User& user, const std::string& caption)
{
    EXPECT_EQ(user.Text(IDC_ONLINE_ACTION), caption);
    Log log = CloseOnlineWindow(user);
    user.IsDone();
    return log;
}

// The parameter names the bank. A fixture is created for each test, but within a test the steps
// build on each other through the bank, which remembers PIN, lock and lists.
class PinTanBanks : public testing::TestWithParam<std::string> {
protected:
    // Asks for a PIN but no TAN, which makes it a handy probe of whether the bank lets the user
    // in. When it succeeds, it also leaves a new list at the bank.
    Log RequestList(const std::string& pin = kPracticePin)
    {
        User user = Start(actions_, &PinTanActions::RequestTanList);
        user.Answer(IDS_CONFIRM_REQUEST_TAN_LIST, IDYES, kQuestion);
        EnterPin(user, pin);
        return Finish(user, "TAN Liste anfordern");
    }

    std::string Report()
    {
        User user = Start(actions_, &PinTanActions::RequestTanUsage);
        EnterPin(user);
        EXPECT_THAT(Finish(user, "TAN Verbrauchsinformationen anfordern"), Succeeds());

        const std::string path = JoinPath(TempFolder(), "TANList.html");
        // Taking the record out empties it, so a later call in the same test finds only its own
        // report and not the earlier one as well.
        EXPECT_THAT(std::exchange(TheSandbox().opened, {}), ElementsAre(path));
        return ReadWholeFile(path);
    }

    PinTanActions actions_{SynchronisedPinTanContact(GetParam())};
};

TEST_P(PinTanBanks, AcceptAChangedPinAndRefuseTheOldOne)
{
    {
        User user = Start(actions_, &PinTanActions::ChangeOnlinePin);
        user.Sees("Online-PIN ändern");
        EXPECT_EQ(user.Text(IDC_PIN_TAN_CONTACT), "anna");
        // The characters ', + and : separate parts of an HBCI message, so this PIN gets through
        // only if it is escaped on the way and restored at the bank.
        TypePins(user, kPracticePin, "n'ü+:1", "n'ü+:1");
        user.Click(IDOK);
        // No PIN is asked for here, since the old one was typed into the form.
        EnterTan(user, "111111");
        EXPECT_THAT(Finish(user, "Online-PIN ändern"), Succeeds());
    }
    EXPECT_THAT(RequestList(kPracticePin), IsRefusedWith("Die PIN ist falsch"));
    EXPECT_THAT(RequestList("n'ü+:1"), Succeeds());
}

// Locking takes the PIN alone, unlocking a TAN as well. The PIN is accepted for the unlocking even
// while other jobs are refused.
TEST_P(PinTanBanks, RefuseALockedAccessUntilItIsUnlocked)
{
    {
        User user = Start(actions_, &PinTanActions::BlockOnlinePin);
        user.Answer(IDS_CONFIRM_BLOCK_PIN, IDYES, kQuestion);
        EnterPin(user);
        EXPECT_THAT(Finish(user, "Online PIN sperren"), Succeeds());
    }
    EXPECT_THAT(RequestList(), IsRefusedWith("gesperrt"));
    {
        User user = Start(actions_, &PinTanActions::UnblockOnlinePin);
        user.Answer(IDS_CONFIRM_UNBLOCK_PIN, IDYES, kQuestion);
        EnterPin(user);
        EnterTan(user, "111111");
        EXPECT_THAT(Finish(user, "Online-PIN entsperren"), Succeeds());
    }
    EXPECT_THAT(RequestList(), Succeeds());
}

// Follows list 2 through its states: requested, activated in place of list 1, blocked. The report
// after each step shows what the bank made of it.
TEST_P(PinTanBanks, IssueActivateAndBlockATanListAndTellOfIt)
{
    const bool isClassic = GetParam() == kClassicBank;

    EXPECT_THAT(RequestList(), Succeeds());
    EXPECT_THAT(Report(), HasSubstr("Nummer 2 (Noch nicht freigeschaltet)"));
    {
        User user = Start(actions_, &PinTanActions::ActivateTanList);
        user.Sees("TAN-Liste freischalten");
        user.Type(IDC_OLD_LIST_TAN, "111111");
        // The form has this field only for the "DK" bank. The TANs typed here also serve for
        // sending, so only the PIN is asked for afterwards.
        if (isClassic)
            user.Type(IDC_NEW_LIST_TAN, "222222");
        user.Type(IDC_TAN_LIST_NUMBER, "2");
        user.Click(IDOK);
        EnterPin(user);
        EXPECT_THAT(Finish(user, "TAN-Liste freischalten"), Succeeds());
    }
    // One expression for both lists also proves their order, and that the row of the TAN used for
    // the activation, with its time, stands under list 1.
    EXPECT_THAT(Report(), ContainsRegex(R"(Nummer 1 \(Vorherige Liste\).*Aktivierung neuer TAN-Liste.*)"
                                        R"(<TD>\d\d:\d\d:\d\d</TD>.*Nummer 2 \(Aktiv\))"));
    {
        User user = Start(actions_, &PinTanActions::BlockTanList);
        user.Sees("TAN-Liste sperren");
        // The "DK" form is sent without a number, and the report still has to show list 2 as
        // blocked.
        if (!isClassic)
            user.Type(IDC_TAN_LIST_NUMBER, "2");
        user.Click(IDOK);
        EnterPin(user);
        EXPECT_THAT(Finish(user, "TAN-Liste sperren"), Succeeds());
    }
    EXPECT_THAT(Report(), HasSubstr("Nummer 2 (Gesperrt)"));
}

// Runs each test once per bank and names the run by the form of its jobs.
INSTANTIATE_TEST_SUITE_P(Form, PinTanBanks, testing::Values(kTwoStepBank, kClassicBank),
                         [](const auto& bank) { return bank.param == kClassicBank ? "DK" : "HK"; });

} // namespace
