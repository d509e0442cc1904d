/*
 * Runs the wizard for a new contact from chosen pages, with its state filled in beforehand as the
 * earlier pages would have left it. The tests follow three things that must be right at whatever
 * point the wizard ends: the key files it has made, the medium it holds, and the contact it
 * creates at the banking component. Component failures are scripted by the beginning of the call's
 * name, and some of them strike after the work has been done. Contacts outlive a single run, which
 * is why several tests use a new user for each case.
 */
#include "framework/Files.h"
#include "res/ids/NewContact.h"
#include "tests/harness/ImportPatch.h"
#include "tests/harness/Practice.h"
#include "tests/wizards/WizardRun.h"

namespace {

// Creates the banking object anew, so it counts in whatever component is installed at that moment.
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
        // The ampersand is deliberate: contact names may not have one, so the save page has to
        // propose AB Bank.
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
    // Returning to the choice of medium lets go of the one that was made, so that another kind can
    // be chosen.
    EXPECT_FALSE(run.state.SecurityMedium);
    user.Click(IDC_SELECT_PIN_TAN);
    helpAndNext();
    user.Type(IDC_BANK_ID_CODE, kClassicBank);
    helpAndNext();
    user.Type(IDC_USER_ID, "anna");
    helpAndNext();
    // This is the version page. It is passed without a click on Help, so the topics at the end
    // have none for it.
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
        // The component is registered but cannot be created. The choice is therefore offered, and
        // the failure shows only on Next.
        const ReplacedClass broken(clsid::kSecurityPinTan);
        WizardRun run;
        User user = run.StartOn(IDD_WIZ_SELECT);
        user.Click(IDC_SELECT_PIN_TAN);
        user.Next();
        user.Answer(IDS_COMPONENTS_MISSING, IDOK, MB_ICONERROR);
        user.SeesPage(IDD_WIZ_SELECT);
        user.Click(IDCANCEL);
    }
    // With no class for any ProgID the component counts as not installed, and the page hides both
    // the choice and its hint.
    const ImportPatch unregistered(
        "CLSIDFromProgID", +[](LPCOLESTR, CLSID*) { return CO_E_CLASSSTRING; });
    WizardRun run;
    User user = run.StartOn(IDD_WIZ_SELECT);
    EXPECT_FALSE(user.IsVisible(IDC_SELECT_PIN_TAN) || user.IsVisible(IDC_SELECT_PIN_TAN_HINT));
    user.Click(IDCANCEL);
}

TEST(NewWizard, EndsAsCancelledWhenAPageCannotUseTheMedium)
{
    // Where onNext is false, the call fails while the page is being shown, so the box appears
    // without a click. "Get" and "Put" alone match every read or write of a property.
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
        // There is no way back to the page after the box: the wizard closes, and its result is the
        // same as after Cancel.
        user.IsDone();
        EXPECT_EQ(run.result, IDCANCEL) << example.page;
        EXPECT_THAT(run.state.PageHistory, IsEmpty()) << example.page;
    }
}

/// A run that has made two key files, and has the second in hand.
struct RunWithKeyFiles : GatheredRun {
    // The paths are declared below but initialised before this body runs, so both files exist when
    // they are added to the list.
    RunWithKeyFiles()
    {
        for (const std::string& path : {first, second})
            state.KeyFiles.Add({.path = path});
        // The medium's ID has a query after the path, so it equals no entry in KeyFiles as it
        // stands. The file in hand is recognised only if the query is left out of the comparison.
        state.SecurityMediaID = second + "?UserName=anna";
    }

    [[nodiscard]] std::vector<bool> Left() const { return {FileExists(first), FileExists(second)}; }

    const std::string first = TheSandbox().WriteFile("first.rdh", "");
    const std::string second = TheSandbox().WriteFile("second.key", "");
};

TEST(NewWizard, TakesAwayOnCancelEveryKeyFileOfItsOwnWhoseKeysNobodyHas)
{
    // This file is never added to KeyFiles, so it must outlast every case with its content
    // unchanged.
    const std::string old = TheSandbox().WriteFile("old.rdh", "keys");
    const struct {
        const char* what;
        void (*differ)(RunWithKeyFiles&);
        std::vector<bool> left;
    } cases[] = {
        {"before the bank has keys", [](RunWithKeyFiles&) {}, {false, false}},
        {"after the bank has those in hand",
         [](RunWithKeyFiles& run) { run.state.UserKeysSent = true; },
         {false, true}},
        {"after the bank has a card's",
         [](RunWithKeyFiles& run) {
             // The keys that the bank has are on the card. Neither file's keys were sent, so both
             // files go.
             run.state.UserKeysSent = true;
             run.state.SecurityMediaType = MediaType::ChipCard;
             run.state.SecurityMediaID = "1";
         },
         {false, false}},
        {"after the contact was made",
         [](RunWithKeyFiles& run) { run.state.NewContact = Make<FakeContact>()->Wrapped(); },
         {true, true}},
        // The user agreed to give up what was there, which deleting it would not bring back.
        {"when one was made over a file from before",
         [](RunWithKeyFiles& run) {
             run.state.KeyFiles.Forget();
             run.state.KeyFiles.Add({.path = run.first, .replacedFile = true});
             run.state.KeyFiles.Add({.path = run.second});
             // Added a second time without the flag, the path must still be known as one that
             // replaced a file. It stays, while second.key is deleted.
             run.state.KeyFiles.Add({.path = run.first});
         },
         {true, false}},
    };
    for (const auto& example : cases) {
        RunWithKeyFiles run;
        example.differ(run);
        User user = run.StartOn(IDD_WIZ_USER_ID);
        user.Click(IDCANCEL);
        // The question comes only when a file is about to be deleted. Once the contact is made,
        // Cancel closes the wizard at once.
        if (example.left != std::vector{true, true})
            user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
        user.IsDone();
        EXPECT_EQ(run.Left(), example.left) << example.what;
        EXPECT_EQ(ReadWholeFile(old), "keys") << example.what;
    }

    RunWithKeyFiles run;
    User user = run.StartOn(IDD_WIZ_KEY_FILE);
    // The checks stand before the click, so the second pass proves that No has left the medium,
    // both files and the wizard as they were.
    for (const int answer : {IDNO, IDYES}) {
        EXPECT_TRUE(run.state.SecurityMedium);
        EXPECT_EQ(run.Left(), std::vector({true, true}));
        user.Click(IDCANCEL);
        user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, answer, MB_YESNO | MB_ICONQUESTION);
    }
    user.IsDone();
    EXPECT_EQ(run.Left(), std::vector({false, false}));
}

TEST(NewWizard, TakesAwayItsUnfinishedKeyFilesWithoutAskingAtEveryOtherEnd)
{
    const struct {
        const char* end;
        void (*bringAbout)(RunWithKeyFiles&, User&);
    } ends[] = {
        {"a component's failure",
         [](RunWithKeyFiles& run, User& user) {
             run.medium->failures["Put BankCode"] = E_FAIL;
             user.Next();
             user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
         }},
        {"the sheet closed by its owner",
         [](RunWithKeyFiles&, User& user) {
             // Destroying the window goes past the Cancel button and its question, yet the files
             // and the medium must be cleaned up all the same.
             user.Do("closes the wizard", [&] { DestroyWindow(user.Front()); });
         }},
    };
    for (const auto& example : ends) {
        RunWithKeyFiles run;
        User user = run.StartOn(IDD_WIZ_BANK_ID);
        example.bringAbout(run, user);
        user.IsDone();
        EXPECT_EQ(run.Left(), std::vector({false, false})) << example.end;
        EXPECT_FALSE(run.state.SecurityMedium) << example.end;
    }

    // The user has finished, and the contact has its file.
    RunWithKeyFiles run;
    // The contact now relies on its key file, so the normal end must delete nothing.
    run.state.NewContact = Make<FakeContact>()->Wrapped();
    User user = run.StartOn(IDD_WIZ_FINISH);
    user.Finish();
    EXPECT_EQ(run.Left(), std::vector({true, true}));
}

TEST(NewWizard, PutsTheBanksKeysOnTheContactForRdh3And5Only)
{
    for (const std::string profile : {"2", "3", "5"}) {
        // The contacts of the earlier passes remain, and all have the same bank, so each pass
        // needs a user of its own.
        GatheredRun run("user" + profile);
        run.medium->properties = {{"SecurityProcedureCode", "RDH"}, {"SecurityProcedureVersion", profile}};
        // Each property gets its own name as its value, so two that were mixed up would be
        // noticed.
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
    // Spaces around a name are dropped before it is compared, so "anna " collides with the contact
    // made above, and " Berta " is later saved as "Berta".
    user.Type(IDC_SAVE_CONTACT_NAME, "anna ");
    user.Next();
    user.Answer(IDS_CONTACT_NAME_TAKEN, IDOK, MB_ICONERROR);

    user.Type(IDC_SAVE_CONTACT_NAME, " Berta ");
    // The save breaks off on a read from the medium. Only the contact from before may be left, or
    // the second Next would run into the remains of the first.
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

/// The practice banking component, whose creation of a contact may do its work and then lose its answer.
class BankingThatLosesAnswers : public FakeBanking, public Recorder {
public:
    /// So many creations lose their answer.
    int lostCreations = 0;

    HRESULT STDMETHODCALLTYPE CreateContact(LONG country, BSTR bankCode, BSTR userId,
                                            IQorCustomer** contact) override
    {
        return practice::Guard([&] {
            Act("CreateContact");
            // The contact is really made before the answer is lost. The caller gets an error and
            // no object, though the bank and user are now taken. Counting down lets a later
            // creation succeed.
            qor::Customer made = practice_.CreateContact(country, BstrToText(bankCode), BstrToText(userId));
            if (lostCreations > 0) {
                --lostCreations;
                throw practice::Error(kLostAnswer);
            }
            *contact = made.detach();
        });
    }

    HRESULT STDMETHODCALLTYPE GetContacts(IQorContacts** contacts) override
    {
        return practice::Guard([&] { *contacts = practice_.GetContacts().detach(); });
    }

    HRESULT STDMETHODCALLTYPE RemoveContact(LONG country, BSTR bankCode, BSTR userId) override
    {
        return practice::Guard([&] {
            // A scripted failure is thrown here, before the practice component is reached, so the
            // contact is still there after a removal that failed.
            Act("RemoveContact");
            practice_.RemoveContact(country, BstrToText(bankCode), BstrToText(userId));
        });
    }

private:
    // Created together with this object, which must therefore happen before the object is
    // installed as the banking class. Otherwise it would ask itself for the contacts.
    qor::Banking practice_ = qor::CreateBankingObject();
};

TEST(WizSaveContact, LeavesNoContactOfACreationThatLostItsAnswer)
{
    const struct {
        const char* what;
        bool removalFails;
        bool triesAgain;
    } cases[] = {
        {"and it is made the second time", false, true},
        {"nor of its removal, and it is made the second time", true, true},
        {"nor of its removal, and the wizard is cancelled", true, false},
    };
    // The run number keeps users and names apart, because contacts of earlier cases stay. The
    // expected count therefore grows to 1, then 2, and remains 2 after the cancelled case.
    int run = 0;
    int made = 0;
    for (const auto& example : cases) {
        const auto banking = Make<BankingThatLosesAnswers>();
        banking->lostCreations = 1;
        if (example.removalFails)
            banking->failuresOnce["RemoveContact"] = E_FAIL;
        const ReplacedClass replaced(clsid::kBanking, banking);
        const std::string userId = "user" + std::to_string(++run);
        const std::string name = "Kontakt " + std::to_string(run);

        GatheredRun gathered(userId);
        User user = gathered.StartOn(IDD_WIZ_SAVE_CONTACT);
        user.Type(IDC_SAVE_CONTACT_NAME, name);
        user.Next();
        user.Answer(kLostAnswer);
        user.SeesPage(IDD_WIZ_SAVE_CONTACT);
        if (example.triesAgain) {
            user.Next();
            user.Finish();
        } else {
            user.Click(IDCANCEL);
        }
        user.IsDone();

        // No contact without its name, and a later wizard finds the bank and user free unless it has one.
        const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
        // The index is negative when no contact has this bank and user.
        const int index = contacts.IndexOf(kCountryGermany, kKeyBank, userId);
        EXPECT_EQ(index >= 0, example.triesAgain) << example.what;
        if (index >= 0) {
            const qor::Customer contact = contacts.GetItem(index);
            EXPECT_EQ(contact.GetProperty(prop::kContact), name) << example.what;
            EXPECT_EQ(contact.GetProperty(prop::kBankName), "A&B Bank") << example.what;
        }
        made += example.triesAgain ? 1 : 0;
        EXPECT_EQ(CountContacts(), made) << example.what;
    }
}

TEST(WizSaveContact, LeavesAloneAContactThatSomebodyElseHasMadeMeanwhile)
{
    GatheredRun run;
    User user = run.StartOn(IDD_WIZ_SAVE_CONTACT);
    // Made after the page was opened, for the bank and user that the run itself is about to save.
    NewPinTanContact(kKeyBank, "berta");
    user.Next();
    user.Dismiss();
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Click(IDCANCEL);
    // Unlike a creation whose answer was lost, this failure leaves a contact that is not the
    // wizard's own. Neither the failed save nor Cancel may remove it.
    EXPECT_EQ(CountContacts(), 1);
}

TEST(WizFinish, CanBeFinishedWhenTheContactCannotBeRead)
{
    const auto contact = Make<FakeContact>();
    // This makes every read of a property fail, so the last page must manage without anything from
    // the contact.
    contact->failures["Get"] = E_FAIL;
    WizardRun run;
    run.state.SecurityMediaType = MediaType::PinTan;
    run.state.NewContact = contact->Wrapped();
    User user = run.StartOn(IDD_WIZ_SYNCHRONIZE);
    user.Click(IDHELP);
    user.Click(IDC_SYNCHRONIZE_LATER);
    user.Next();
    user.SeesPage(IDD_WIZ_FINISH);
    // The hint follows from the choice to synchronise later, not from the contact, so it appears
    // although the contact cannot be read.
    EXPECT_TRUE(user.IsVisible(IDC_FINISH_SYNCHRONIZE_HINT));
    EXPECT_FALSE(user.IsVisible(IDC_FINISH_INI_LETTER_HINT));
    user.Click(IDHELP);
    user.Finish();
    EXPECT_EQ(run.result, IDOK);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Synchronisierung.htm", "Fertig.htm"));
}

} // namespace
