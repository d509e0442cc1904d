/*
 * Checks the page of further actions for a PIN/TAN contact, where a button can be used only if the
 * bank's data holds the parameter segment of its job. One table ties together the button, the
 * segment and a text of the window that opens first, and both the helper and the main test walk
 * through it.
 */
#include "tests/contactsheet/SheetRun.h"

namespace {

// A button without a row here is not seen by UsableButtons, so a new action needs its row.
const struct {
    UINT button;
    const char* parameterSegment;
    const char* firstWindowReads;
} kActions[] = {
    {IDC_ACTIONS_CHANGE_PIN, "HIPAES", "Online-PIN ändern"},
    {IDC_ACTIONS_BLOCK_PIN, "HIPSPS", "Zugang sperren möchten?"},
    {IDC_ACTIONS_UNBLOCK_PIN, "DIPSAS", "Zugang wieder entsperren?"},
    {IDC_ACTIONS_REQUEST_TAN_LIST, "DITLAS", "neue TAN-Liste vom Kreditinstitut anfordern?"},
    {IDC_ACTIONS_ACTIVATE_TAN_LIST, "DITLFS", "TAN-Liste freischalten"},
    {IDC_ACTIONS_BLOCK_TAN_LIST, "HITSPS", "TAN-Liste sperren"},
    {IDC_ACTIONS_TAN_USAGE, "HITAZS", "TAN Verbrauchsinformationen anfordern"},
};

std::vector<UINT> UsableButtons(const User& user)
{
    std::vector<UINT> buttons;
    for (const auto& action : kActions) {
        if (user.CanUse(action.button))
            buttons.push_back(action.button);
    }
    return buttons;
}

TEST(EditContactActionsPINTAN, EnablesAndStartsJustTheJobThatTheBankOffers)
{
    for (const auto& action : kActions) {
        SCOPED_TRACE(action.parameterSegment);
        const auto dialog = Make<FakeDialog>();
        // A rejection stands ready for a job that asks the bank as soon as it starts.
        dialog->answers = {BankSays({{9800, "Abgelehnt"}})};
        const SheetRun run(Properties{{"SecurityMediaType", "4"}});
        run.contact->dialog = dialog->Wrapped();
        // The bank offers this one job, so exactly one button may be usable.
        run.bpd->segments = {Make<FakeSegment>(action.parameterSegment)->Wrapped()};

        User user = run.Open(StartOn::MoreActions);
        EXPECT_THAT(UsableButtons(user), ElementsAre(action.button));
        // Taken before the click, because another window is in front afterwards. The sheet must be
        // disabled as long as that window is open.
        HWND sheet = user.Front();
        user.Click(action.button);
        EXPECT_TRUE(user.Reads(action.firstWindowReads));
        EXPECT_FALSE(IsWindowEnabled(sheet));

        // Some jobs open with a question that has a No button, others with a window that is simply
        // dismissed.
        if (user.CanUse(IDNO))
            user.Click(IDNO);
        else
            user.Dismiss();
        user.Click(IDCANCEL);
    }
}

TEST(EditContactActionsPINTAN, OffersNothingWhenTheBanksDataCannotBeRead)
{
    const SheetRun run(Properties{{"SecurityMediaType", "4"}});
    // The failure is shown once on opening the page, and without the bank's data no job counts as
    // offered.
    run.contact->failures["GetBpd"] = E_FAIL;
    User user = run.Open(StartOn::MoreActions);
    user.Answer(kFakeFailure);
    EXPECT_THAT(UsableButtons(user), IsEmpty());
    user.Click(IDCANCEL);
}

} // namespace
