/*
 * Tests the sheet as a whole: which pages a contact gets, how OK runs through them, and what
 * happens when one fails. Most tests use the fakes of `SheetRun` and compare the contact's
 * journal. The later ones work on practice contacts that are really stored, read them back from a
 * child process, or reach the sheet through the contact list. Pages load when their tab is first
 * opened and write when OK is pressed, so the order in which tabs are opened matters to the
 * failure tests.
 */
#include "admin/HBCIAdminDlg.h"
#include "contactsheet/ProxyPassword.h"
#include "framework/Text.h"
#include "res/ids/Admin.h"
#include "tests/contactsheet/SheetRun.h"
#include "tests/harness/ChildProcess.h"
#include "tests/harness/Practice.h"

namespace {

// Gives the sheet its fifth page, where 900 is the first radio button and the classic procedure,
// 999, the second.
const Properties kTwoStep{
    {"SecurityMediaType", "4"}, {"ITANVerfahren", "900"}, {"Sicherheitsfunktion", "900"}};

/// The templates of the pages, in the order of their tabs.
std::vector<int> VisitEveryPage(User& user)
{
    std::vector<int> pages;
    for (const std::string& tab : user.Tabs()) {
        user.OpenTab(tab);
        pages.push_back(user.Page());
    }
    return pages;
}

TEST(EditContactSheet, HasThePagesThatSuitTheContact)
{
    constexpr int kContact = IDD_EDIT_CONTACT;
    constexpr int kAccounts = IDD_EDIT_ACCOUNTS;
    constexpr int kConnect = IDD_EDIT_CONNECT;
    // The accounts page needs a synchronisation state of "" or "0". The PIN/TAN actions page goes
    // missing along with it, but the HBCI one stays. Only media type "4" with allowed codes gets
    // the TAN page, so the "900" in the first row has no effect.
    const struct {
        const char* mediaType;
        const char* needsSynchronisation;
        const char* tanProcedures;
        std::vector<int> pages;
    } cases[] = {
        {"", "0", "900", {kContact, kAccounts, kConnect, IDD_EDIT_ACTIONS_HBCI}},
        {"1", "2", "", {kContact, kConnect, IDD_EDIT_ACTIONS_HBCI}},
        {"4", "", "", {kContact, kAccounts, kConnect, IDD_EDIT_ACTIONS_PINTAN}},
        {"4", "", "900", {kContact, kAccounts, kConnect, IDD_EDIT_ACTIONS_PINTAN, IDD_EDIT_ITAN}},
        {"4", "1", "", {kContact, kConnect}},
        {"4", "1", "900", {kContact, kConnect, IDD_EDIT_ITAN}},
    };
    for (const auto& example : cases) {
        const SheetRun run({{"SecurityMediaType", example.mediaType},
                            {"NeedSynchronisation", example.needsSynchronisation},
                            {"ITANVerfahren", example.tanProcedures}});
        User user = run.Open(StartOn::MoreActions);
        // `MoreActions` means the last page, except that a sheet with just contact and connection
        // opens on the contact page.
        user.SeesPage(example.pages.size() > 2 ? example.pages.back() : kContact);
        EXPECT_EQ(VisitEveryPage(user), example.pages);
        user.Click(IDCANCEL);
        EXPECT_THAT(run.contact->journal, IsEmpty());
    }
}

TEST(EditContactSheet, WritesOnlyTheTanProcedureWhenNothingWasChanged)
{
    for (const Properties& kind : {Properties{}, kTwoStep}) {
        const SheetRun run(kind);
        User user = run.Open();
        VisitEveryPage(user);
        user.Click(IDOK);
        user.IsDone();
        // The TAN page writes its choice on every OK, changed or not; the other pages write only
        // differences.
        EXPECT_EQ(run.contact->journal, kind.empty()
                                            ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Put Sicherheitsfunktion=900"});
    }
}

TEST(EditContactSheet, OpensTheHelpOfEachPage)
{
    for (const Properties& kind : {Properties{}, kTwoStep}) {
        const SheetRun run(kind);
        User user = run.Open();
        for (const std::string& tab : user.Tabs()) {
            user.OpenTab(tab);
            user.PressF1(IDC_SHEET_RULE);
        }
        user.Click(IDCANCEL);
    }
    // The sandbox collects topics across both sheets: four pages for the key file, then five for
    // PIN/TAN.
    EXPECT_THAT(TheSandbox().helpTopics,
                ElementsAre("EditContact_Contact.htm", "EditContact_Accounts.htm", "EditContact_Connect.htm",
                            "EditContact_Actions_HBCI.htm", "EditContact_Contact.htm",
                            "EditContact_Accounts.htm", "EditContact_Connect.htm",
                            "EditContact_Actions_PINTAN.htm", "EditContact_iTan.htm"));
}

TEST(EditContactSheet, ClosesAndThrowsWhenAPageCannotLoad)
{
    const SheetRun run(kTwoStep);
    // Read by the connection page as it loads. Starting on the last page keeps that from happening
    // until the tab is opened below, when there is already an unsaved name to lose.
    run.contact->failures["Get CommunicationsAddressSuffix"] = E_ACCESSDENIED;
    User user = run.Open(StartOn::MoreActions);
    user.OpenTab("Kontakt");
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    user.OpenTab("Verbindung");

    // The exception leaves the sheet's `DoModal` and surfaces in `IsDone`.
    EXPECT_EQ(ErrorOf([&] { user.IsDone(); }), E_ACCESSDENIED);
    EXPECT_THAT(run.contact->journal, IsEmpty());
}

TEST(EditContactSheet, ShowsEveryPagesFailedWriteAndStillWritesTheOtherPages)
{
    const SheetRun run(kTwoStep);
    // The journal shows no entry for a write that fails, so what is left in it at the end comes
    // from the pages that got through.
    run.contact->failures = {{"Put CustomerID", E_ACCESSDENIED}, {"Put CommunicationsAddressSuffix", E_FAIL}};
    User user = run.Open();
    user.Type(IDC_CONTACT_CUSTOMER_ID, "0815");
    // Never written, because the contact page writes the customer ID first and gives up there.
    user.Type(IDC_CONTACT_USER_ID, "berta");
    user.OpenTab("Verbindung");
    user.Type(IDC_CONNECT_PORT, "3001");
    user.OpenTab("TAN - Verfahren");
    user.Click(IDC_ITAN_FIRST + 1);
    user.Click(IDOK);

    // The contact page stops at its failure, and the connection page at its own.
    user.Answer(kFakeFailure, IDOK, MB_OK | MB_ICONERROR);
    user.Answer(kFakeFailure, IDOK, MB_OK | MB_ICONERROR);
    user.IsDone();
    EXPECT_THAT(run.contact->journal, ElementsAre("Put Sicherheitsfunktion=999"));
}

TEST(EditContactSheet, TakesNoSecondOkWhileAFailedWriteIsShown)
{
    const SheetRun run(kTwoStep);
    run.contact->failures["Put CustomerID"] = E_ACCESSDENIED;
    User user = run.Open();
    user.Type(IDC_CONTACT_CUSTOMER_ID, "0815");
    user.OpenTab("TAN - Verfahren");
    user.Click(IDC_ITAN_FIRST + 1);
    user.Click(IDOK);

    // An OK that got through would write every page a second time, under the first OK's feet.
    user.ClickBehind(IDOK);
    user.Answer(kFakeFailure, IDOK, MB_OK | MB_ICONERROR);
    user.IsDone();
    // A second pass would leave another entry here, or another message that nobody answers.
    EXPECT_THAT(run.contact->journal, ElementsAre("Put Sicherheitsfunktion=999"));
}

/// What a program finds of the contact "Hausbank" and of its key file.
std::string DescribeHausbank()
{
    // Opens the stored objects afresh and pairs each value of the contact with that of its medium.
    // The separator follows every value, so an empty one still keeps its place in the comparison.
    const qor::Customer contact = StoredContact("Hausbank");
    const qor::Security medium = contact.OpenSecurity(kPracticePin);
    std::string description;
    for (const std::string& value :
         {contact.GetUserID(), medium.GetProperty(prop::kUserID),
          contact.GetProperty(prop::kCommunicationsAddress), medium.GetProperty(prop::kCommunicationsAddress),
          contact.GetProperty(prop::kCommunicationsAddressSuffix),
          medium.GetProperty(prop::kCommunicationsAddressSuffix)})
        description += value + '|';
    return description;
}

// Runs in a process of its own, which can see only what was really stored. The expected text is
// handed over as an argument, and a mismatch is thrown with the text that was found.
const ChildJob kFindHausbank("FindHausbank", [](const std::string& expected) {
    if (const std::string found = DescribeHausbank(); found != expected)
        throw std::runtime_error(found);
});

TEST(EditContactSheet, StoresEditsForTheNextProgramAndTheProxyPasswordNowhereInTheClear)
{
    // The colon is deliberate: the stored address separates its parts with colons, and the encoded
    // password, being hexadecimal, cannot be mistaken for two of them.
    const std::string password = "ge:heim";
    const qor::Contact contact = NewKeyFileContact();
    const std::string server = contact.GetProperty(prop::kCommunicationsAddress);
    {
        User user = OpenSheet(contact);
        user.Type(IDC_CONTACT_DISPLAY_NAME, "Hausbank");
        user.Type(IDC_CONTACT_USER_ID, "berta");
        user.OpenTab("Verbindung");
        user.Type(IDC_CONNECT_PORT, "3001");
        user.Click(IDC_CONNECT_USE_PROXY);
        user.Type(IDC_CONNECT_PROXY_HOST, "proxy.example");
        user.Type(IDC_CONNECT_PROXY_USER, "anna");
        user.Type(IDC_CONNECT_PROXY_PASSWORD, password);
        user.Click(IDOK);
        // The contact page and the connection page both changed something the medium holds, so
        // each asks on its own and needs the PIN again.
        for (int page = 0; page < 2; ++page) {
            user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES);
            EnterPin(user);
        }
        user.IsDone();
    }

    // The contact's address carries the proxy, while the medium keeps the plain server name; the
    // port goes to both. Port 1080 was not typed but filled in by the page.
    const std::string expected = "berta|berta|" + server +
                                 "@socks5:proxy.example:1080:anna:" + EncodeProxyPassword(password) + '|' +
                                 server + "|3001|3001|";
    EXPECT_EQ(ChildProcess(kFindHausbank, expected).Wait(), ChildEnd::Done);
    EXPECT_FALSE(Contains(ReadEveryFile(TheSandbox().Path("AppData")), password));

    User user = OpenSheet(StoredContact("Hausbank"));
    user.OpenTab("Verbindung");
    EXPECT_EQ(user.Text(IDC_CONNECT_PROXY_PASSWORD), password);
    user.Click(IDCANCEL);
}

TEST(EditContactSheet, OpensFromTheContactListOnItsFirstOrItsLastPage)
{
    (void)SynchronisedPinTanContact(kTwoStepBank);
    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    // The functions hold `user` by reference and act on the selected row, which is why the loop
    // selects it before each call.
    const std::pair<std::function<void()>, int> ways[] = {
        {[&] { user.Click(IDC_CONTACTS_EDIT); }, IDD_EDIT_CONTACT},
        {[&] { user.DoubleClickRow(IDC_CONTACTS_LIST, 0); }, IDD_EDIT_CONTACT},
        {[&] { user.Click(IDC_CONTACTS_MORE_ACTIONS); }, IDD_EDIT_ITAN},
    };
    for (const auto& [open, page] : ways) {
        user.ClickRow(IDC_CONTACTS_LIST, 0);
        open();
        EXPECT_EQ(user.Caption(), LoadText(IDS_CONTACT_SHEET_CAPTION));
        user.SeesPage(page);
        user.Click(IDCANCEL);
        user.SeesPage(IDD_CONTACTS);
    }

    // The list is filled anew, and shows the edit.
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_EDIT);
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    user.Click(IDOK);
    EXPECT_EQ(user.Rows(IDC_CONTACTS_LIST).at(0).at(0), "Zweitbank");
    // Filling the list anew drops the selection, so editing is disabled until a row is clicked.
    EXPECT_FALSE(user.CanUse(IDC_CONTACTS_EDIT));
    user.Click(IDCANCEL);
    user.IsDone();
}

TEST(EditContactSheet, ShowsAFailureOnceAndGivesTheContactListBack)
{
    (void)SynchronisedPinTanContact(kTwoStepBank);
    // Has to exist before the dialog creates its objects, because those made earlier stay with the
    // installed components and would not run the hook.
    const LinkedInPractice linkedIn;

    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_EDIT);
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    // Set only while the tab opens, so that the connection page fails as it loads. It is removed
    // before the message is answered, since the contact list needs working components to fill
    // itself again.
    practice::beforeEveryCall = [] { throw std::logic_error("broken"); };
    user.OpenTab("Verbindung");
    practice::beforeEveryCall = nullptr;

    user.Answer("unerwarteter Fehler", IDOK, MB_OK | MB_ICONERROR);
    user.SeesPage(IDD_CONTACTS);
    // A modal sheet disables its owner, so the list must be usable again even though the sheet
    // ended with an exception.
    EXPECT_TRUE(IsWindowEnabled(user.Front()));
    EXPECT_EQ(user.Rows(IDC_CONTACTS_LIST).size(), 1U);
    EXPECT_NE(user.Rows(IDC_CONTACTS_LIST).at(0).at(0), "Zweitbank");
    user.Click(IDCANCEL);
    user.IsDone();
}

} // namespace
