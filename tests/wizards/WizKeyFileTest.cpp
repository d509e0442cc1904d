/*
 * Checks how the page IDD_WIZ_KEY_FILE opens an existing key file or makes a new one, and which
 * files are deleted when the wizard is cancelled. The fixture puts its fake medium in place of the
 * key file class, so the journal shows what the page asks of it, while the files themselves are
 * real ones in the sandbox. A new file is remembered together with the length and version chosen
 * for it, and these must not reach another file.
 */
#include "framework/Files.h"
#include "res/ids/NewContactMedia.h"
#include "tests/harness/Practice.h"
#include "tests/wizards/WizardRun.h"

namespace {

class WizKeyFile : public testing::Test {
protected:
    // Fills in path and PIN and presses Next; what follows, be it a page or a box, is for the test
    // to check.
    void Open(const std::string& path, const std::string& pin = "geheim")
    {
        user.Type(IDC_KEY_FILE_PATH, path);
        user.Type(IDC_KEY_FILE_PIN, pin);
        user.Next();
    }

    /// Over a file that is there, when the user agrees to give it up in the file dialog.
    void MakeRdh2File(const std::string& path, bool giveUp = false)
    {
        user.Click(IDC_KEY_FILE_NEW);
        user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
        user.Choose(IDC_CREATE_KEY_LENGTH, "2048");
        if (giveUp) {
            // Choosing the file in the dialog brings up the question whether to overwrite it,
            // which is answered with Yes. Typing the path, as below, is for a file that does not
            // exist yet.
            user.Click(IDC_CREATE_KEY_BROWSE);
            user.ChooseFile(path);
            user.Click(IDYES);
        } else {
            user.Type(IDC_CREATE_KEY_PATH, path);
        }
        user.Type(IDC_CREATE_KEY_PASSWORD, "geheim,1");
        user.Type(IDC_CREATE_KEY_REPETITION, "geheim,1");
        user.Click(IDOK);
    }

    const std::string oldFile = TheSandbox().WriteFile("alt.rdh", "keys");
    const std::string newFile = TheSandbox().Path("neu.rdh");
    WizardRun run;
    // Has to stand between run and user: it needs the run's medium, and the class must be replaced
    // before the wizard starts. Members are destroyed in reverse order, so the user goes first.
    const ReplacedClass keyFiles{clsid::kSecurityKeyFile, run.medium};
    User user = run.StartOn(IDD_WIZ_KEY_FILE);
};

TEST_F(WizKeyFile, AsksForWhatTheChosenFileNeeds)
{
    EXPECT_EQ(user.Text(IDC_KEY_FILE_PATH), "A:\\KEYS.RDH");
    EXPECT_FALSE(user.CanUse(IDC_KEY_FILE_PIN) || user.CanUse(IDC_KEY_FILE_USER) || user.CanUse(kWizardNext));
    user.Click(IDHELP);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Schlüsseldatei.htm"));

    user.Type(IDC_KEY_FILE_PATH, TheSandbox().Path("HBCIMueller.fst"));
    // The user's name is taken from the file's name, from what stands between "HBCI" and the
    // extension.
    EXPECT_EQ(user.Text(IDC_KEY_FILE_USER), "Mueller");
    user.Next();
    user.Answer(IDS_KEY_FILE_MISSING, IDOK, MB_ICONEXCLAMATION);

    const std::string shared = TheSandbox().WriteFile("meier.fst", "keys");
    user.Click(IDC_KEY_FILE_BROWSE);
    user.Sees(LoadText(IDS_CHOOSE_KEY_FILE));
    user.ChooseFile(shared);
    // This file's name yields no user, so Next stays disabled until one is typed.
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Type(IDC_KEY_FILE_USER, std::string(MAX_PATH, 'x'));
    user.Type(IDC_KEY_FILE_PIN, "geheim");
    user.Next();
    user.Answer("", IDOK, MB_ICONERROR);

    user.Type(IDC_KEY_FILE_USER, "bob");
    user.Next();
    user.SeesPage(IDD_WIZ_BANK_ID);
    // The user's name is appended to the path. The journal has this one entry, so the attempt with
    // the overlong name never got as far as the medium.
    EXPECT_THAT(run.medium->journal, ElementsAre("Open " + shared + "?UserName=bob,geheim"));
    user.Click(IDCANCEL);
}

TEST_F(WizKeyFile, OpensAFileForOneUserWithoutALeftOverName)
{
    // Begins with a path of another kind, and the file opened after it must get a location without
    // any "?UserName=" part.
    user.Type(IDC_KEY_FILE_PATH, "meier.key");
    Open(oldFile);
    EXPECT_EQ(run.state.SecurityMediaID, oldFile);
    EXPECT_EQ(run.state.SecurityMediaType, MediaType::KeyFile);
    EXPECT_EQ(run.state.SecurityProgID, "Tallisvane.QorSecurityRDH.1");
    EXPECT_EQ(run.state.Pin, "geheim");
    user.Click(IDCANCEL);
}

TEST_F(WizKeyFile, StaysWhenTheFileCannotBeOpened)
{
    Open(oldFile, "");
    // Cancel is the default button, so pressing Enter by habit does not go on with an empty PIN.
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDCANCEL, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);

    run.medium->failures["Open"] = E_FAIL;
    Open(oldFile);
    user.Answer(kFakeFailure);

    DeleteFileA(oldFile.c_str());
    user.Next();
    user.SeesPage(IDD_WIZ_KEY_FILE);
    // A PIN is taken into the state only once the file has been opened with it.
    EXPECT_EQ(run.state.Pin, "");
    user.Click(IDCANCEL);
}

TEST_F(WizKeyFile, GoesOnAtOnceWithANewFileWhichCancelTakesAway)
{
    // The path field already names the file that is yet to be made.
    user.Type(IDC_KEY_FILE_PATH, newFile);
    MakeRdh2File(newFile);
    user.SeesPage(IDD_WIZ_BANK_ID);
    // Length and version are put before Open, as the medium has to know them when it makes the
    // keys.
    EXPECT_THAT(run.medium->journal, ElementsAre("Put DesiredKeyLen=2048", "Put SecurityProcedureVersion=2",
                                                 "Open " + newFile + ",geheim,1"));
    EXPECT_EQ(run.state.BankCode, kKeyBank);

    user.Click(IDCANCEL);
    // The new file belongs to no contact yet, so Cancel asks before it deletes the file.
    user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
    user.IsDone();
    EXPECT_FALSE(FileExists(newFile));
}

TEST_F(WizKeyFile, NeverTakesAwayAFileThatWasThereBeforeItWroteOverIt)
{
    const std::string given = TheSandbox().WriteFile("alt.key", "keys");
    MakeRdh2File(given, true);
    user.SeesPage(IDD_WIZ_BANK_ID);
    EXPECT_THAT(run.medium->journal, testing::Contains("Put DesiredKeyLen=2048"));

    // No question comes here, as the file existed before the wizard and is not the wizard's to
    // delete.
    user.Click(IDCANCEL);
    user.IsDone();
    // The length is given because the text contains zero bytes, at the first of which the string
    // would otherwise end. The old content "keys" is gone, yet the file remains.
    EXPECT_EQ(ReadWholeFile(given), std::string("VN\x1A\0\1\0", 6));
}

TEST_F(WizKeyFile, KeepsWhatWasChosenForANewFileAwayFromAnOldOne)
{
    // The path is part of the entry, so opening the old file still succeeds.
    run.medium->failures["Open " + newFile] = E_FAIL;
    MakeRdh2File(newFile);
    user.Answer(kFakeFailure);

    run.medium->journal.clear();
    Open(oldFile);
    // No Put comes before Open: the length and version chosen for the new file must not be applied
    // to the old one.
    EXPECT_THAT(run.medium->journal, ElementsAre("Open " + oldFile + ",geheim"));
    user.Click(IDCANCEL);
    user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
    user.IsDone();
    // The new file is still remembered after another has been opened, and it alone is taken away.
    EXPECT_FALSE(FileExists(newFile));
    EXPECT_EQ(ReadWholeFile(oldFile), "keys");
}

TEST_F(WizKeyFile, KnowsTheNewFileAgainUnderAnotherSpelling)
{
    run.medium->failures["Open " + newFile] = E_FAIL;
    MakeRdh2File(newFile);
    user.Answer(kFakeFailure);
    user.Type(IDC_KEY_FILE_PATH, oldFile);

    run.medium->journal.clear();
    // Names the new file with a detour and in capitals. Comparing the plain text would miss it,
    // and the length chosen for it would not be put.
    Open(TheSandbox().Path(".\\NEU.RDH"));
    EXPECT_THAT(run.medium->journal, testing::Contains("Put DesiredKeyLen=2048"));
    user.Click(IDCANCEL);
    user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
    EXPECT_FALSE(FileExists(newFile));
}

TEST_F(WizKeyFile, RefusesTheFileOrTheUserOfAFileThatAContactHas)
{
    const std::string shared = TheSandbox().WriteFile("bank.key", "keys");
    // The first contact has a whole file, the second only one user's part of a shared file, as the
    // location shows.
    for (const auto& [name, location] : {std::pair{"Anna", oldFile}, {"Bert", shared + "?UserName=bert"}}) {
        const qor::Customer contact =
            qor::CreateBankingObject().CreateContact(kCountryGermany, kKeyBank, name);
        contact.PutProperty(prop::kContact, name);
        contact.PutProperty(prop::kSecurityMediaType, "0");
        contact.PutProperty(prop::kSecurityMediaID, location);
    }

    // The first path differs from the contact's only in case and is still refused. For the shared
    // file the user decides: "bert" is taken, "carla" is free. The row that goes on has to be the
    // last, since the page is left after it.
    const struct {
        std::string path;
        const char* userName;
        std::string refusal; ///< none: the page goes on
    } cases[] = {
        {TheSandbox().Path("ALT.RDH"), "", Format(LoadText(IDS_KEY_FILE_OF_CONTACT).c_str(), "Anna")},
        {shared, "bert", Format(LoadText(IDS_KEY_FILE_USER_OF_CONTACT).c_str(), "bert", "Bert")},
        // The file takes him as a user of its own, and Bert's part stays as it is.
        {shared, "carla", ""},
    };
    for (const auto& example : cases) {
        user.Type(IDC_KEY_FILE_PATH, example.path);
        // Typed only where the row names a user; the first file is for a single one.
        if (*example.userName)
            user.Type(IDC_KEY_FILE_USER, example.userName);
        user.Type(IDC_KEY_FILE_PIN, "geheim");
        user.Next();
        if (example.refusal.empty())
            break;
        user.Answer(example.refusal, IDOK, MB_ICONEXCLAMATION);
        user.SeesPage(IDD_WIZ_KEY_FILE);
        // The refusal must come before the medium is opened, so that a contact's file is not
        // touched.
        EXPECT_THAT(run.medium->journal, IsEmpty()) << example.path;
    }
    user.SeesPage(IDD_WIZ_BANK_ID);
    EXPECT_THAT(run.medium->journal, ElementsAre("Open " + shared + "?UserName=carla,geheim"));
    user.Click(IDCANCEL);
}

} // namespace
