/*
 * Checks which HBCI version the page IDD_WIZ_HBCI_VERSION preselects and what becomes of the
 * user's choice. Medium and state are filled before StartOn, since the proposal is made as the
 * page opens; Next then writes a changed choice to the medium.
 */
#include "tests/wizards/WizardRun.h"

namespace {

TEST(WizHBCIVersion, ProposesWhatTheMediumThenTheDirectoryThenTheProcedureCallsFor)
{
    // What the medium says comes before the directory, but the procedure can overrule both: RDH-2
    // raises a stored 210 to 300, and the old card is held at 220 although the directory has FinTS
    // 3.0.
    const struct {
        const char* what;
        decltype(Recorder::properties) medium;
        HbciVersionCode directory;
        MediaType type;
        UINT proposed;
    } cases[] = {
        {"a key file that nobody knows of", {}, 0, MediaType::KeyFile, IDC_VERSION_201},
        {"PIN/TAN that nobody knows of", {}, 0, MediaType::PinTan, IDC_VERSION_220},
        {"the directory", {}, kFinTs400, MediaType::PinTan, IDC_VERSION_400},
        {"the medium", {{"HBCIVersion", "210"}}, kFinTs300, MediaType::KeyFile, IDC_VERSION_210},
        {"an old card",
         {{"SecurityMediaDetailID", "Chipkarte.RDH.GD"}},
         kFinTs300,
         MediaType::ChipCard,
         IDC_VERSION_220},
        {"RDH-2",
         {{"HBCIVersion", "210"}, {"SecurityProcedureCode", "RDH"}, {"SecurityProcedureVersion", "2"}},
         0,
         MediaType::KeyFile,
         IDC_VERSION_300},
    };
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties = example.medium;
        run.state.DirectoryVersion = example.directory;
        run.state.SecurityMediaType = example.type;

        User user = run.StartOn(IDD_WIZ_HBCI_VERSION);
        EXPECT_TRUE(user.IsChecked(example.proposed)) << example.what;
        user.Click(IDCANCEL);
    }
}

TEST(WizHBCIVersion, TellsTheMediumOfAChangedChoice)
{
    WizardRun run;
    run.medium->properties["HBCIVersion"] = "220";

    User user = run.StartOn(IDD_WIZ_HBCI_VERSION);
    user.Click(IDC_VERSION_300);
    user.Click(IDHELP);
    user.Next();
    user.Click(IDCANCEL);

    EXPECT_THAT(run.medium->journal, ElementsAre("Put HBCIVersion=300"));
    EXPECT_EQ(run.state.HKVVBVersion, "3");
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("HBCIVersion.htm"));
}

TEST(WizHBCIVersion, EndsTheWizardWhenTheMediumCannotBeWritten)
{
    WizardRun run;
    run.medium->properties["HBCIVersion"] = "220";
    // The bare "Put" matches whichever property is written, so the page cannot store its choice.
    run.medium->failures["Put"] = E_FAIL;

    User user = run.StartOn(IDD_WIZ_HBCI_VERSION);
    user.Click(IDC_VERSION_210);
    user.Next();
    user.ClickBehind(kWizardNext);
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
    user.IsDone();
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_THAT(run.medium->journal, IsEmpty());
    // A page that failed must not be entered in the history, and the wizard ends as if cancelled.
    EXPECT_THAT(run.state.PageHistory, IsEmpty());
}

} // namespace
