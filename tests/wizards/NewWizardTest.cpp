#include "framework/Files.h"
#include "res/ids/NewContact.h"
#include "tests/harness/ImportPatch.h"
#include "tests/harness/Practice.h"
#include "tests/wizards/WizardRun.h"

namespace {

int CountContacts()
{
    return qor::CreateBankingObject().GetContacts().GetCount();
}

/// A run that has gathered everything but the contact's name.
struct GatheredRun : WizardRun {
    explicit GatheredRun(const std::string& userId = "berta")
    {
        state.SecurityMediaType = MediaType::KeyFile;
        state.BankCode = kKeyBank;
        state.BankName = "A&B Bank";
        state.UserID = userId;
        state.HBCIVersion = kHbci220;
    }
};

TEST(NewWizard, GoesBackTheWayItCameWithHelpOnEveryPage)
{
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_WELCOME);
    const auto helpAndNext = [&] {
        user.Click(IDHELP);
        user.Next();
    };
    EXPECT_FALSE(user.CanUse(kWizardBack));
    helpAndNext();
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Click(IDC_SELECT_KEY_FILE);
    user.Next();
    user.Back();
    EXPECT_FALSE(run.state.SecurityMedium);
    user.Click(IDC_SELECT_PIN_TAN);
    helpAndNext();
    user.Type(IDC_BANK_ID_CODE, kClassicBank);
    helpAndNext();
    user.Type(IDC_USER_ID, "anna");
    helpAndNext();
    user.Next();
    user.Click(IDHELP);

    for (const int page : {IDD_WIZ_HBCI_VERSION, IDD_WIZ_USER_ID, IDD_WIZ_BANK_ID}) {
        user.Back();
        user.SeesPage(page);
    }
    user.Next();
    EXPECT_EQ(user.Text(IDC_USER_ID), "anna");
    user.Click(IDCANCEL);
    EXPECT_THAT(TheSandbox().helpTopics,
                ElementsAre("Kontakt_anlegen.htm", "Sicherheitsmedium.htm", "Bankleitzahl.htm",
                            "Benutzerkennung.htm", "IPAdresse.htm"));
}

TEST(NewWizard, OffersPinTanOnlyWithItsComponent)
{
    {
        const ReplacedClass broken(clsid::kSecurityPinTan);
        WizardRun run;
        User user = run.StartOn(IDD_WIZ_SELECT);
        user.Click(IDC_SELECT_PIN_TAN);
        user.Next();
        user.Answer(IDS_COMPONENTS_MISSING, IDOK, MB_ICONERROR);
        user.SeesPage(IDD_WIZ_SELECT);
        user.Click(IDCANCEL);
    }
    const ImportPatch unregistered(
        "CLSIDFromProgID", +[](LPCOLESTR, CLSID*) { return CO_E_CLASSSTRING; });
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_SELECT);
    EXPECT_FALSE(user.IsVisible(IDC_SELECT_PIN_TAN) || user.IsVisible(IDC_SELECT_PIN_TAN_HINT));
    user.Click(IDCANCEL);
}

TEST(NewWizard, EndsAsCancelledWhenAPageCannotUseTheMedium)
{
    const struct {
        int page;
        const char* failingCall;
        bool onNext;
    } cases[] = {
        {IDD_WIZ_BANK_ID, "Get BankName", false},
        {IDD_WIZ_BANK_ID, "Put BankCode", true},
        {IDD_WIZ_USER_ID, "Get CustomerID", false},
        {IDD_WIZ_IP_ADDRESS, "Get", false},
        {IDD_WIZ_IP_ADDRESS, "Put", true},
        {IDD_WIZ_BANK_KEYS, "GetKeyAttribute", false},
        {IDD_WIZ_VERIFY_HASH, "GetKeyAttribute", false},
        {IDD_WIZ_VERIFY_HASH, "ActivateKey", true},
        {IDD_WIZ_USER_KEYS, "GenerateKey", false},
        {IDD_WIZ_USER_KEYS, "Put Status", true},
    };
    for (const auto& example : cases) {
        GatheredRun run;
        run.state.DirectoryHbciAddress = "bank.example";
        run.medium->keys[KeyId::BankCiphering].status = FakeMedium::kPendingStatus;
        run.medium->failures[example.failingCall] = E_FAIL;

        User user = run.StartOn(example.page);
        if (example.onNext)
            user.Next();
        user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
        user.IsDone();
        EXPECT_EQ(run.result, IDCANCEL) << example.page;
        EXPECT_THAT(run.state.PageHistory, IsEmpty()) << example.page;
    }
}

TEST(NewWizard, DeletesOnCancelOnlyItsOwnKeyFileWhoseKeysNobodyHas)
{
    const struct {
        const char* what;
        void (*differ)(WizardState&);
        PageId page;
        bool deleted;
    } cases[] = {
        {"sent", [](WizardState& state) { state.UserKeysSent = true; }, IDD_WIZ_USER_ID, false},
        // The key-file page stopped at one of its first checks after an earlier pass with the old file.
        {"none made",
         [](WizardState& state) {
             state.CreatedKeyFile.clear();
             state.SecurityMediaID = TheSandbox().Path("old.rdh");
         },
         IDD_WIZ_KEY_FILE, false},
        {"a card since", [](WizardState& state) { state.SecurityMediaType = MediaType::ChipCard; },
         IDD_WIZ_PIN_ENTRY, true},
        {"not chosen since", [](WizardState& state) { state.KeyFileCreated = false; }, IDD_WIZ_USER_ID, true},
        {"another opened since",
         [](WizardState& state) { state.SecurityMediaID = TheSandbox().Path("old.rdh"); }, IDD_WIZ_USER_ID,
         true},
    };
    const std::string old = TheSandbox().WriteFile("old.rdh", "keys");
    const std::string created = TheSandbox().Path("new.rdh");
    const auto create = [&](WizardState& state) {
        TheSandbox().WriteFile("new.rdh", "");
        state.SecurityMediaID = state.CreatedKeyFile = created;
        state.KeyFileCreated = true;
    };

    for (const auto& example : cases) {
        GatheredRun run;
        create(run.state);
        example.differ(run.state);
        User user = run.StartOn(example.page);
        user.Click(IDCANCEL);
        if (example.deleted)
            user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
        user.IsDone();
        EXPECT_EQ(FileExists(created), !example.deleted) << example.what;
        EXPECT_EQ(ReadWholeFile(old), "keys") << example.what;
    }

    GatheredRun run;
    create(run.state);
    User user = run.StartOn(IDD_WIZ_USER_ID);
    for (const int answer : {IDNO, IDYES}) {
        EXPECT_TRUE(FileExists(created) && run.state.SecurityMedium);
        user.Click(IDCANCEL);
        user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, answer, MB_YESNO | MB_ICONQUESTION);
    }
    user.IsDone();
    EXPECT_FALSE(FileExists(created));
}

TEST(NewWizard, PutsTheBanksKeysOnTheContactForRdh3And5Only)
{
    for (const std::string profile : {"2", "3", "5"}) {
        GatheredRun run("user" + profile);
        run.medium->properties = {{"SecurityProcedureCode", "RDH"}, {"SecurityProcedureVersion", profile}};
        for (const std::string_view name : kBankKeyProperties)
            run.state.BankKeys[name] = name;

        run.wizard.CreateContact();
        for (const std::string_view name : kBankKeyProperties)
            EXPECT_EQ(run.state.NewContact.GetProperty(name), profile == "2" ? "" : name) << profile;
    }
}

TEST(WizSaveContact, RefusesBadNamesAndLeavesNoHalfContactInTheWayOfTheNextAttempt)
{
    NewPinTanContact(kClassicBank, "anna");
    GatheredRun run;
    User user = run.StartOn(IDD_WIZ_SAVE_CONTACT);
    EXPECT_EQ(user.Text(IDC_SAVE_CONTACT_NAME), "AB Bank");
    user.Type(IDC_SAVE_CONTACT_NAME, "  ");
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Type(IDC_SAVE_CONTACT_NAME, "A&B Bank");
    user.Next();
    user.Answer(IDS_CONTACT_NAME_AMPERSAND, IDOK, MB_ICONERROR);
    user.Type(IDC_SAVE_CONTACT_NAME, "anna ");
    user.Next();
    user.Answer(IDS_CONTACT_NAME_TAKEN, IDOK, MB_ICONERROR);

    user.Type(IDC_SAVE_CONTACT_NAME, " Berta ");
    run.medium->failures["Get CustomerSystemStatus"] = E_FAIL;
    user.Next();
    user.Answer(kFakeFailure);
    EXPECT_EQ(CountContacts(), 1);
    EXPECT_FALSE(run.state.NewContact);

    run.medium->failures.clear();
    user.Next();
    user.Finish();
    EXPECT_EQ(run.state.NewContact.GetProperty(prop::kContact), "Berta");
    EXPECT_FALSE(run.state.SecurityMedium);
}

TEST(WizSaveContact, LeavesAloneAContactThatSomebodyElseHasMadeMeanwhile)
{
    GatheredRun run;
    User user = run.StartOn(IDD_WIZ_SAVE_CONTACT);
    NewPinTanContact(kKeyBank, "berta");
    user.Next();
    user.Dismiss();
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Click(IDCANCEL);
    EXPECT_EQ(CountContacts(), 1);
}

TEST(WizFinish, CanBeFinishedWhenTheContactCannotBeRead)
{
    const auto contact = Make<FakeContact>();
    contact->failures["Get"] = E_FAIL;
    WizardRun run;
    run.state.SecurityMediaType = MediaType::PinTan;
    run.state.NewContact = contact->Wrapped();
    User user = run.StartOn(IDD_WIZ_SYNCHRONIZE);
    user.Click(IDHELP);
    user.Click(IDC_SYNCHRONIZE_LATER);
    user.Next();
    user.SeesPage(IDD_WIZ_FINISH);
    EXPECT_TRUE(user.IsVisible(IDC_FINISH_SYNCHRONIZE_HINT));
    EXPECT_FALSE(user.IsVisible(IDC_FINISH_INI_LETTER_HINT));
    user.Click(IDHELP);
    user.Finish();
    EXPECT_EQ(run.result, IDOK);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Synchronisierung.htm", "Fertig.htm"));
}

} // namespace
