/*
 * Runs the new-contact wizard along its PIN/TAN and key-file roads, through to the end, put off,
 * failing or cancelled. The fixture starts the wizard and keeps the contact it returns; tests then
 * compare the stored properties, synchronise the contact in a run of its own, or look at which key
 * files are left on disk. The contact may be read only after the wizard has ended, and a further
 * user needs the first one gone, which is why some tests keep theirs in an inner block.
 */
#include "framework/Files.h"
#include "tests/harness/BankFiles.h"
#include "tests/journeys/NewContactSteps.h"
#include "wizards/newcontact/NewWizard.h"

namespace {

using Properties = std::map<std::string_view, std::string>;

struct NewContact : testing::Test {
    [[nodiscard]] User StartWizard()
    {
        // The lambda assigns `contact` when the wizard returns; until then it is still empty. It
        // captures the fixture, which therefore has to outlive the returned User.
        return User([this] { contact = CNewWizard::RunNewContactWizard(nullptr); });
    }

    void ExpectStored(const Properties& expected) const
    {
        // Looks the contact up by name through a banking object of its own, so the comparison is
        // with what was stored and not with the object that the wizard handed back. Properties
        // that the caller does not list are not compared.
        const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
        const qor::Customer stored =
            contacts.GetItem(contacts.IndexOfName(contact.GetProperty(prop::kContact)));
        for (const auto& [name, value] : expected)
            EXPECT_EQ(stored.GetProperty(name), value) << name;
    }

    [[nodiscard]] int CountAccounts() const { return contact.GetUpd().GetAccounts().GetCount(); }

    qor::Customer contact;
    // Only a path at first; nothing exists there until a test, a helper or the wizard makes the
    // file.
    const std::string keyFile = TheSandbox().Path("anna.rdh");
};

TEST_F(NewContact, WithPinTanAtTheTwoStepBank)
{
    User user = StartWizard();
    ChooseProcedure(user, IDC_SELECT_PIN_TAN);
    EnterBankAndUser(user, kTwoStepBank);
    // Accepts the name that the wizard proposes, in place of NameContact. The proposal is the
    // bank's name, so both properties are the same below.
    user.Next();
    SynchroniseNow(user);
    // With the synchronisation done and no user keys to submit, neither reminder has a reason to
    // appear.
    EXPECT_FALSE(user.IsVisible(IDC_FINISH_SYNCHRONIZE_HINT) || user.IsVisible(IDC_FINISH_INI_LETTER_HINT));
    user.Finish();

    ExpectStored({{prop::kContact, "Übungsbank Zwei-Schritt"},
                  {prop::kBankName, "Übungsbank Zwei-Schritt"},
                  {prop::kBankCode, kTwoStepBank},
                  {prop::kUserID, "anna"},
                  {prop::kSecurityMediaType, "4"},
                  {prop::kSecurityProgID, progid::kSecurityPinTan},
                  {prop::kHBCIVersion, "300"},
                  {prop::kHKVVBVersion, "3"},
                  {prop::kCommunicationsService, "3"},
                  {prop::kCommunicationsAddressSuffix, "64"}});
    EXPECT_EQ(CountAccounts(), 2);
}

TEST_F(NewContact, WithPinTanAtTheClassicBank)
{
    User user = StartWizard();
    TakePinTanRoad(user, kClassicBank);
    ExpectStored({{prop::kHBCIVersion, "220"}, {prop::kHKVVBVersion, ""}, {prop::kNeedSynchronisation, "0"}});
}

TEST_F(NewContact, IsKeptWhenItsSynchronisationIsPutOffAndTheLastPageCancelled)
{
    {
        // The wizard's user has to be gone before Synchronises starts a second one.
        User user = StartWizard();
        ChooseProcedure(user, IDC_SELECT_PIN_TAN);
        EnterBankAndUser(user, kTwoStepBank);
        NameContact(user);
        SynchroniseLater(user);
        EXPECT_TRUE(user.IsVisible(IDC_FINISH_SYNCHRONIZE_HINT));
        // By now the contact has been stored, so cancelling the last page must not take it back.
        // Synchronises also expects it to be marked as still needing its synchronisation.
        user.Click(IDCANCEL);
    }
    EXPECT_TRUE(Synchronises(contact, kPracticePin));
}

TEST_F(NewContact, IsKeptWhenItsSynchronisationFails)
{
    User user = StartWizard();
    ChooseProcedure(user, IDC_SELECT_PIN_TAN);
    EnterBankAndUser(user, kClassicBank);
    NameContact(user);
    user.Next();
    user.Sees("PIN-Eingabe");
    // Refuses the PIN and whatever windows follow, however many there are, until the wizard shows
    // its last page.
    while (user.Page() != IDD_WIZ_FINISH)
        user.Dismiss();
    EXPECT_TRUE(user.IsVisible(IDC_FINISH_SYNCHRONIZE_HINT));
    user.Finish();
    EXPECT_TRUE(contact);
}

// The parameter is a function that returns the format, not the format itself, so registering the
// values takes only addresses and fetches no format during static initialisation.
struct NewKeyFile : NewContact, testing::WithParamInterface<const KeyFileFormat& (*)()> {};

TEST_P(NewKeyFile, GetsItsKeysOnlineAndIsThenSynchronised)
{
    // The first pair of brackets gets the function, the second calls it.
    const KeyFileFormat& format = GetParam()();
    {
        User user = StartWizard();
        TakeNewKeyFileRoad(user, keyFile, format);
    }
    ExpectStored({{prop::kSecurityMediaType, "0"},
                  {prop::kSecurityProgID, progid::kSecurityKeyFile},
                  {prop::kSecurityMediaID, keyFile},
                  {prop::kCommunicationsService, "2"}});
    // Stops the test here if there is not exactly one opened file, because the first element is
    // read next.
    ASSERT_THAT(TheSandbox().opened, ElementsAre(testing::EndsWith("IniBrief.html")));
    const std::string letter = ReadWholeFile(TheSandbox().opened[0]);
    EXPECT_THAT(letter, HasSubstr("RDH-" + format.version));
    EXPECT_THAT(letter, HasSubstr("HBCI-Version:</b> 300"));

    // The key file was made with this pass phrase, which takes the place of the PIN.
    EXPECT_TRUE(Synchronises(contact, kPassPhrase));
    EXPECT_EQ(CountAccounts(), 1);
}

// With the empty prefix, a format of version "2" gives a test name that ends in "/Rdh2". The names
// have to differ from each other and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, NewKeyFile, testing::Values(Rdh1Format, Rdh2Format),
                         [](const auto& test) { return "Rdh" + test.param().version; });

TEST_F(NewContact, WithANewFileThatCanHoldSeveralUsers)
{
    const std::string path = TheSandbox().Path("KEYS.KEY");
    {
        User user = StartWizard();
        TakeNewKeyFileRoad(user, path, Rdh2Format());
    }
    // The medium is named by the path and the user inside the file, here the file name without its
    // extension. For anna.rdh the test above expects the bare path, with this format too.
    ExpectStored({{prop::kSecurityMediaID, path + "?UserName=KEYS"}});
    EXPECT_TRUE(Synchronises(contact, kPassPhrase));
}

TEST_F(NewContact, WithTheAddressAndTheKeysFromTheBanksFiles)
{
    // Another user is enrolled first, because her medium then holds the bank's keys from which the
    // file for the import is written.
    const qor::Security enrolled = NewKeyFileContact("berta").OpenSecurity(kPracticePin);
    const std::string pkdFile = TheSandbox().WriteFile("bank.pkd", BankKeyFileOf(enrolled));
    // No step types this address. EnterBankAndUser accepts what the address page proposes, so the
    // values checked below can only have come from this file.
    TheSandbox().WriteFile("anna.kom", KomFile("diskette.example", "3001"));
    // The import road opens a key file and does not create one, so it must be there beforehand.
    ASSERT_EQ(WriteEmptyRdh1File(keyFile), DWORD{ERROR_SUCCESS});
    {
        User user = StartWizard();
        TakeImportRoad(user, keyFile, pkdFile);
    }
    ExpectStored({{prop::kCommunicationsAddress, "diskette.example"},
                  {prop::kCommunicationsAddressSuffix, "3001"},
                  {prop::kBankUserID, "BANK"}});
    EXPECT_TRUE(Synchronises(contact, kPassPhrase));
}

TEST_F(NewContact, WithAKeyFileThatIsInUseElsewhereNeedsNoNewKeys)
{
    NewKeyFileContact("anna");
    // Removes the contact but leaves its key file, whose keys the bank already knows.
    qor::CreateBankingObject().RemoveContact(kCountryGermany, kKeyBank, "anna");

    User user = StartWizard();
    ChooseProcedure(user, IDC_SELECT_KEY_FILE);
    OpenKeyFile(user, keyFile, kPracticePin);
    // Passes over the pages in between without counting them. On the bank-keys page a bare Next is
    // enough, and the page for the user's keys does not appear.
    while (user.Page() != IDD_WIZ_BANK_KEYS)
        user.Next();
    user.Next();
    NameContact(user);
    SynchroniseNow(user);
    EXPECT_FALSE(user.IsVisible(IDC_FINISH_SYNCHRONIZE_HINT) || user.IsVisible(IDC_FINISH_INI_LETTER_HINT));
    user.Finish();
}

TEST_F(NewContact, LeavesNoKeyFileBehindWhenCancelledBeforeTheBankHasItsKeys)
{
    User user = StartWizard();
    ChooseProcedure(user, IDC_SELECT_KEY_FILE);
    CreateKeyFile(user, keyFile, Rdh1Format());
    EnterBankAndUser(user, kKeyBank);
    FetchBankKeys(user);
    // The bank's keys are in the file but the user's have not been sent, so the file is of no use
    // to anyone and the wizard offers to discard it.
    user.Click(IDCANCEL);
    user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
    user.IsDone();
    EXPECT_FALSE(contact || FileExists(keyFile));
}

TEST_F(NewContact, TakesAwayTheKeyFileThatItMadeWhereverItIsCancelled)
{
    // Tried first and refused by the medium, so that the wizard still has its path when the new one is made.
    const std::string oldFile = TheSandbox().WriteFile("alt.rdh", "keys");
    // Each walk starts on the key-file page with the new file already made, and ends on the page
    // where the wizard is cancelled. The lambdas capture nothing and so convert to plain function
    // pointers.
    const struct {
        const char* way;
        void (*walk)(User&);
    } ways[] = {
        {"on the key-file page", [](User&) {}},
        {"back on the choice of medium", [](User& user) { user.Back(); }},
        {"with the key file proposed anew",
         [](User& user) {
             user.Back();
             user.Next();
         }},
        {"back on the welcome page",
         [](User& user) {
             user.Back();
             user.Back();
         }},
        {"on the way with PIN/TAN",
         [](User& user) {
             user.Back();
             user.Click(IDC_SELECT_PIN_TAN);
             user.Next();
         }},
    };
    for (const auto& example : ways) {
        User user = StartWizard();
        ChooseProcedure(user, IDC_SELECT_KEY_FILE);
        OpenKeyFile(user, oldFile);
        user.Answer("", IDOK, MB_ICONERROR);
        CreateKeyFile(user, keyFile, Rdh1Format(), "");
        user.Answer(IDS_CONFIRM_EMPTY_PIN, IDOK);
        // The automatic Next asks once more.
        user.Answer(IDS_CONFIRM_EMPTY_PIN, IDCANCEL);
        user.SeesPage(IDD_WIZ_KEY_FILE);
        example.walk(user);

        user.Click(IDCANCEL);
        user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
        user.IsDone();
        EXPECT_FALSE(FileExists(keyFile)) << example.way;
        // Only the file that the wizard made itself may go; one that the user merely tried to open
        // keeps its contents.
        EXPECT_EQ(ReadWholeFile(oldFile), "keys") << example.way;
    }

    // The first file is left for a second one, which is opened.
    User user = StartWizard();
    ChooseProcedure(user, IDC_SELECT_KEY_FILE);
    CreateKeyFile(user, keyFile, Rdh1Format(), "");
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDOK);
    // Refusing here keeps the wizard on the key-file page, so that a second file can be made in
    // the same run.
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDCANCEL);
    const std::string second = TheSandbox().Path("berta.rdh");
    CreateKeyFile(user, second, Rdh1Format());
    user.SeesPage(IDD_WIZ_BANK_ID);
    user.Click(IDCANCEL);
    user.Answer(IDS_CONFIRM_DISCARD_KEY_FILE, IDYES);
    user.IsDone();
    // Discarding covers both files, not just the one in use at the end.
    EXPECT_FALSE(FileExists(keyFile) || FileExists(second));
    // The path can be written again, so no leftover from the first file stands in the way.
    EXPECT_EQ(WriteEmptyRdh1File(keyFile), DWORD{ERROR_SUCCESS});
}

TEST_F(NewContact, LeavesTheKeyFileOfAnotherContactAsItIs)
{
    (void)NewKeyFileContact("anna");
    // Taken before the wizard starts, to be compared byte for byte at the end.
    const std::string before = ReadWholeFile(keyFile);

    User user = StartWizard();
    ChooseProcedure(user, IDC_SELECT_KEY_FILE);
    OpenKeyFile(user, keyFile, kPracticePin);
    user.Answer(Format(LoadText(IDS_KEY_FILE_OF_CONTACT).c_str(), "anna"), IDOK, MB_ICONEXCLAMATION);

    // Nor does a new file take its place, which the user agrees to write over.
    user.SeesPage(IDD_WIZ_KEY_FILE);
    user.Click(IDC_KEY_FILE_NEW);
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
    user.Click(IDC_CREATE_KEY_BROWSE);
    user.ChooseFile(keyFile);
    // Agrees to overwrite the file in the file chooser. That consent is not enough, since the
    // wizard still refuses a file that belongs to a contact.
    user.Click(IDYES);
    user.Type(IDC_CREATE_KEY_PASSWORD, kPassPhrase);
    user.Type(IDC_CREATE_KEY_REPETITION, kPassPhrase);
    user.Click(IDOK);
    user.Answer(Format(LoadText(IDS_KEY_FILE_OF_CONTACT_REPLACED).c_str(), keyFile.c_str(), "anna"), IDOK,
                MB_ICONEXCLAMATION);
    user.Click(IDCANCEL);
    user.SeesPage(IDD_WIZ_KEY_FILE);
    // No question about discarding follows, as this run has made no file.
    user.Click(IDCANCEL);
    user.IsDone();

    EXPECT_EQ(ReadWholeFile(keyFile), before);
    EXPECT_FALSE(contact);
}

} // namespace
