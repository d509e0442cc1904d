/*
 * Checks the page of further actions for a contact that works with keys: which of its four buttons
 * can be used, and what each of them starts. Most tests open the sheet on fakes, whose properties
 * decide about the buttons and whose journals show the calls made. The letter is written for a
 * practice contact with a key file, so that a real file can be read back. The last test separates
 * an object that is missing, which is passed over in silence, from one that fails, which is shown.
 */
#include "res/ids/Online.h"
#include "res/ids/Wizards.h"
#include "tests/contactsheet/SheetRun.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"

namespace {

// Stands in for the component that upgrades the keys. It writes each call into the journal as
// text, so that a test can check the order of the calls and their arguments together.
class FakeKeyUpgrade : public practice::ComObject<IQorKeyUpgrade>, public Recorder {
public:
    HWND owner = nullptr;

    HRESULT STDMETHODCALLTYPE SetContact(BSTR id) override
    {
        return practice::Guard([&] { Act("SetContact " + BstrToText(id)); });
    }

    HRESULT STDMETHODCALLTYPE Request(HWND window, BSTR request, LONG*) override
    {
        // Kept outside the guard, so the window is known even when the recorded call is made to
        // fail.
        owner = window;
        return practice::Guard([&] { Act("Request " + BstrToText(request)); });
    }
};

std::vector<UINT> UsableButtons(const User& user)
{
    // Starts from all four and drops those that cannot be used. The result keeps this order, and
    // the expected lists below have to follow it.
    std::vector<UINT> buttons{IDC_ACTIONS_INI_LETTER, IDC_ACTIONS_SEND_KEYS, IDC_ACTIONS_CHANGE_KEYS,
                              IDC_ACTIONS_UPGRADE_KEYS};
    std::erase_if(buttons, [&](UINT button) { return !user.CanUse(button); });
    return buttons;
}

TEST(EditContactActionsHBCI, OffersWhatTheMediumAndTheContactCanDo)
{
    // Letter and sending need no property of their own, yet the DDV card in the last case takes
    // away all four buttons. The trailing blank in "1 " keeps the upgrade from being offered.
    const std::pair<Properties, std::vector<UINT>> cases[] = {
        {{{"CanChangeKeys", "1"}, {"CanUpgradeKeys", "1 "}},
         {IDC_ACTIONS_INI_LETTER, IDC_ACTIONS_SEND_KEYS, IDC_ACTIONS_CHANGE_KEYS}},
        {{{"CanUpgradeKeys", "1"}},
         {IDC_ACTIONS_INI_LETTER, IDC_ACTIONS_SEND_KEYS, IDC_ACTIONS_UPGRADE_KEYS}},
        {{{"CanChangeKeys", "1"}, {"CanUpgradeKeys", "1"}, {"SecurityProgID", progid::kSecurityDdvCard}}, {}},
    };
    for (const auto& [properties, buttons] : cases) {
        const SheetRun run(properties);
        User user = run.Open(StartOn::MoreActions);
        EXPECT_EQ(UsableButtons(user), buttons);
        user.Click(IDCANCEL);
    }
}

TEST(EditContactActionsHBCI, OffersNothingWhenTheMediumsClassIsUnknown)
{
    const SheetRun run({{"SecurityProgID", "Niemand.Nichts"}, {"CanChangeKeys", "1"}});
    User user = run.Open(StartOn::MoreActions);
    // The message comes while the page is being opened. The page still appears, but even the key
    // change allowed by its property stays off.
    user.Sees("Fehler");
    user.Dismiss();
    user.SeesPage(IDD_EDIT_ACTIONS_HBCI);
    EXPECT_THAT(UsableButtons(user), IsEmpty());
    user.Click(IDCANCEL);
}

TEST(EditContactActionsHBCI, WritesAndOpensTheIniLetter)
{
    const qor::Contact contact = NewKeyFileContact();
    contact.PutProperty(prop::kContact, "Hausbank");
    contact.PutProperty(prop::kCustomerID, "Kundin4711");
    User user = OpenSheet(contact, StartOn::MoreActions);
    user.Click(IDC_ACTIONS_INI_LETTER);
    // The letter is about keys on the medium, and the user is asked for its PIN first.
    EnterPin(user);
    user.Click(IDCANCEL);

    // The sandbox notes what the program opens, which gives the test the path of the letter.
    ASSERT_THAT(TheSandbox().opened, ElementsAre(HasSubstr("IniBrief.html")));
    EXPECT_THAT(ReadWholeFile(TheSandbox().opened[0]), AllOf(HasSubstr("Hausbank"), HasSubstr("Kundin4711")));
}

TEST(EditContactActionsHBCI, StartsTheKeyChangeWizard)
{
    const SheetRun run(Properties{{"CanChangeKeys", "1"}});
    User user = run.Open(StartOn::MoreActions);
    user.Click(IDC_ACTIONS_CHANGE_KEYS);
    user.SeesPage(IDD_WIZ_CHANGE_KEY_WELCOME);
    // Cancelling the wizard leads back to the page it was started from, not out of the sheet.
    user.Click(IDCANCEL);
    user.SeesPage(IDD_EDIT_ACTIONS_HBCI);
    user.Click(IDCANCEL);
}

TEST(EditContactActionsHBCI, SendsTheKeysInTheOnlineWindow)
{
    const auto dialog = Make<FakeDialog>();
    const SheetRun run;
    run.contact->dialog = dialog->Wrapped();
    User user = run.Open(StartOn::MoreActions);
    user.Click(IDC_ACTIONS_SEND_KEYS);
    EXPECT_EQ(user.Text(IDC_ONLINE_ACTION), "Übermitteln der Kundenschlüssel");
    CloseOnlineWindow(user);
    user.Click(IDCANCEL);
    // The dialog is opened with kind 9 and closed again, with no other call in between.
    EXPECT_THAT(dialog->journal, ElementsAre("Open 9,", "Close"));
}

TEST(EditContactActionsHBCI, LeavesTheProfileChangeToItsComponent)
{
    const auto upgrade = Make<FakeKeyUpgrade>();
    // Creating the class by its id now yields the fake.
    const ReplacedClass replaced(clsid::kKeyUpgrade, upgrade);
    const SheetRun run({{"CanUpgradeKeys", "1"}, {"ID", "K17"}});
    User user = run.Open(StartOn::MoreActions);
    user.Click(IDC_ACTIONS_UPGRADE_KEYS);
    // The component has to know the contact before it gets the request.
    EXPECT_THAT(upgrade->journal, ElementsAre("SetContact K17", "Request <UpgradeKeysRq/>"));
    // The owner is the page that holds the button.
    EXPECT_EQ(upgrade->owner, GetParent(user.Control(IDC_ACTIONS_UPGRADE_KEYS)));
    user.Click(IDCANCEL);
}

TEST(EditContactActionsHBCI, IsSilentAboutAMissingObjectButShowsAFailure)
{
    const ReplacedClass noUpgrade(clsid::kKeyUpgrade);
    const SheetRun run(Properties{{"CanUpgradeKeys", "1"}});
    // Contact, dialog and upgrade are asked for in vain below, and none of the three clicks is
    // followed by a message to answer.
    run.contact->medium.reset();
    User user = run.Open(StartOn::MoreActions);
    for (const UINT button : {IDC_ACTIONS_INI_LETTER, IDC_ACTIONS_SEND_KEYS, IDC_ACTIONS_UPGRADE_KEYS})
        user.Click(button);

    // The same buttons now meet a read that fails, and each click brings its own message.
    run.contact->failures["Get"] = E_FAIL;
    for (const UINT button : {IDC_ACTIONS_INI_LETTER, IDC_ACTIONS_SEND_KEYS}) {
        user.Click(button);
        user.Answer(kFakeFailure);
    }
    user.Click(IDCANCEL);
}

} // namespace
