#include "tests/contactsheet/SheetRun.h"
#include "tests/harness/Practice.h"

namespace {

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
    EXPECT_THAT(TheSandbox().helpTopics,
                ElementsAre("EditContact_Contact.htm", "EditContact_Accounts.htm", "EditContact_Connect.htm",
                            "EditContact_Actions_HBCI.htm", "EditContact_Contact.htm",
                            "EditContact_Accounts.htm", "EditContact_Connect.htm",
                            "EditContact_Actions_PINTAN.htm", "EditContact_iTan.htm"));
}

TEST(EditContactSheet, ClosesAndThrowsWhenAPageCannotLoadOrWrite)
{
    for (const char* call : {"Get CommunicationsAddressSuffix", "Put Contact"}) {
        const SheetRun run(kTwoStep);
        run.contact->failures[call] = E_ACCESSDENIED;
        User user = run.Open(StartOn::MoreActions);
        user.OpenTab("Kontakt");
        user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
        user.OpenTab("Verbindung");
        if (!user.HasLeft())
            user.Click(IDOK);

        EXPECT_EQ(ErrorOf([&] { user.IsDone(); }), E_ACCESSDENIED) << call;
        EXPECT_THAT(run.contact->journal, IsEmpty()) << call;
    }
}

TEST(EditContactSheet, StoresEditsInTheContactAndItsKeyFile)
{
    {
        User user = OpenSheet(NewKeyFileContact());
        user.Type(IDC_CONTACT_DISPLAY_NAME, "Hausbank");
        user.Type(IDC_CONTACT_USER_ID, "berta");
        user.OpenTab("Verbindung");
        user.Type(IDC_CONNECT_PORT, "3001");
        user.Click(IDOK);
        for (int page = 0; page < 2; ++page) {
            user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES);
            EnterPin(user);
        }
        user.IsDone();
    }

    const qor::Customer contact = StoredContact("Hausbank");
    const qor::Security medium = contact.OpenSecurity(kPracticePin);
    EXPECT_EQ(contact.GetUserID(), "berta");
    EXPECT_EQ(medium.GetProperty(prop::kUserID), "berta");
    EXPECT_EQ(contact.GetProperty(prop::kCommunicationsAddressSuffix), "3001");
    EXPECT_EQ(medium.GetProperty(prop::kCommunicationsAddressSuffix), "3001");
}

} // namespace
