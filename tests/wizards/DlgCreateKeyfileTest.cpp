/*
 * Tests the dialog that creates an empty key file, from the formats it offers to the bytes on
 * disk. The bank code decides which formats can be chosen, the format decides the key lengths and
 * how strict the password rules are, and OK checks the password before a file is made. A fixture
 * opens the dialog on a path in the sandbox where no file exists yet, and its helpers fill the
 * fields or read the error boxes. Existing files are the main concern: they may be replaced only
 * with the user's consent, and a failed write must leave the folder unchanged.
 */
#include "wizards/keyfile/DlgCreateKeyfile.h"

#include "res/ids/NewContactMedia.h"
#include "tests/harness/Harness.h"
#include "tests/harness/ImportPatch.h"
#include "tests/harness/Practice.h"

namespace {

// The length is given because the text contains zero bytes; without it the string would end after
// the first three characters.
const std::string kEmptyRdh2File("VN\x1A\0\1\0", 6);
// Eight characters including a comma, which satisfies the stricter rules for RDH-2.
const std::string kGoodPassword = "geheim,1";

class DlgCreateKeyfile : public testing::Test {
protected:
    void Submit(const std::string& path, const std::string& password = kGoodPassword)
    {
        user.Type(IDC_CREATE_KEY_PATH, path);
        user.Type(IDC_CREATE_KEY_PASSWORD, password);
        user.Type(IDC_CREATE_KEY_REPETITION, password);
        user.Click(IDOK);
    }

    // Expects the system's own text for the error code, and then the dialog still open for another
    // attempt.
    void SeesSystemError(DWORD code)
    {
        user.Answer(Trim(_com_error(static_cast<HRESULT>(code)).ErrorMessage()), IDOK, MB_ICONERROR);
        user.Sees("Erzeugen einer neuen Schlüsseldatei");
    }

    // Leaves the question about overwriting unanswered, so a caller that picks an existing file
    // has to click Yes itself.
    void Browse(const std::string& path)
    {
        user.Click(IDC_CREATE_KEY_BROWSE);
        user.Sees(LoadText(IDS_SAVE_KEY_FILE));
        user.ChooseFile(path);
    }

    const std::string file = TheSandbox().Path("neu.rdh");
    CDlgCreateKeyfile dialog{nullptr};
    // Declared last, because its function shows the dialog declared above.
    User user{[this] { dialog.DoModal(); }};
};

TEST_F(DlgCreateKeyfile, OffersWhatTheBankTakes)
{
    // Checks format, length and password hint together, as the three have to change as one.
    const auto offersRdh1Only = [&] {
        return user.Choices(IDC_CREATE_KEY_FORMAT) == std::vector<std::string>{"RDH-1"} &&
               user.Text(IDC_CREATE_KEY_LENGTH) == "768" &&
               user.Text(IDC_CREATE_KEY_PASSWORD_HINT) == LoadText(IDS_RDH1_PASSWORD_HINT);
    };
    EXPECT_TRUE(offersRdh1Only());
    EXPECT_FALSE(user.CanUse(IDC_CREATE_KEY_CHECK_ONLINE));

    // The surplus digit at the end does not keep the bank from being found.
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank + "9");
    EXPECT_EQ(user.Text(IDC_CREATE_KEY_BANK_NAME), "Übungsbank Schlüssel");
    EXPECT_EQ(user.Text(IDC_CREATE_KEY_FORMAT), "RDH-2");
    EXPECT_THAT(user.Choices(IDC_CREATE_KEY_LENGTH), ElementsAre("1024", "1536", "2048"));
    EXPECT_EQ(user.Text(IDC_CREATE_KEY_PASSWORD_HINT), LoadText(IDS_RDH2_PASSWORD_HINT));

    // From now on a bank with this host is treated as one without RDH-2. The same bank code that
    // offered RDH-2 above therefore falls back to RDH-1, as an unknown code does.
    TheSandbox().SetUserValue("Rdh2ExcludedHost", "hbci.schluessel.example");
    for (const std::string& bankCode : {kKeyBank, kClassicBank, std::string("12345678")}) {
        user.Type(IDC_CREATE_KEY_BANK_CODE, bankCode);
        EXPECT_TRUE(offersRdh1Only()) << bankCode;
    }
    EXPECT_EQ(user.Text(IDC_CREATE_KEY_BANK_NAME), "");

    // This bank has no host, which an empty setting must not be taken to name.
    TheSandbox().SetUserValue("Rdh2ExcludedHost", "");
    user.Type(IDC_CREATE_KEY_BANK_CODE, kTwoStepBank);
    EXPECT_EQ(user.Text(IDC_CREATE_KEY_FORMAT), "RDH-2");
    user.Click(IDCANCEL);

    EXPECT_TRUE(BankTakesRdh2("79900010", qor::BankRecord::Find(kClassicBank).value()));
}

TEST_F(DlgCreateKeyfile, MakesAnRdh1FileEvenWithoutAPassword)
{
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
    user.Choose(IDC_CREATE_KEY_FORMAT, "RDH-1");
    user.Type(IDC_CREATE_KEY_PASSWORD, "geheim");
    // The entries differ only in the case of one letter, which must count as a mismatch.
    user.Type(IDC_CREATE_KEY_REPETITION, "Geheim");
    user.Click(IDOK);
    user.Answer(IDS_PIN_MISMATCH, IDOK, MB_ICONEXCLAMATION);
    EXPECT_EQ(user.Text(IDC_CREATE_KEY_PASSWORD) + user.Text(IDC_CREATE_KEY_REPETITION), "");

    Submit(file, "");
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDCANCEL);
    EXPECT_FALSE(FileExists(file));
    // Cancelling the question keeps the path, so OK alone asks again.
    user.Click(IDOK);
    user.Answer(IDS_CONFIRM_EMPTY_PIN, IDOK);
    user.IsDone();

    // Eight characters of header and 2350 zero bytes, 2358 in all.
    EXPECT_EQ(ReadWholeFile(file), "TVRDH210" + std::string(2350, '\0'));
    EXPECT_EQ(dialog.File().version + '/' + dialog.File().keyLength, "1/768");
}

TEST_F(DlgCreateKeyfile, MakesAnRdh2FileOnlyWithAStrongPassword)
{
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
    // Seven characters, one short of the minimum.
    Submit(file, "geheim,");
    user.Answer("mindestens 8 Zeichen", IDOK, MB_ICONEXCLAMATION);
    // Long enough, but the exclamation mark is not among the accepted special characters, which
    // the message lists. The backslash used further down is.
    Submit(file, "geheim!1");
    user.Answer(R"(. < > ( ) + - & ? * ; , % : " ' \ =)", IDOK, MB_ICONEXCLAMATION);
    EXPECT_FALSE(FileExists(file));

    Submit(file, "geheim\\1");
    user.IsDone();
    EXPECT_EQ(ReadWholeFile(file), kEmptyRdh2File);
}

TEST_F(DlgCreateKeyfile, ReplacesOnlyTheFileThatTheUserHasGivenUp)
{
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
    const std::string typed = TheSandbox().WriteFile("typed.rdh", "keys");
    Submit(typed);
    // The path was typed, so no file dialog has asked about overwriting, and the existing file
    // must be left alone.
    SeesSystemError(ERROR_FILE_EXISTS);

    // Nobody was asked about a file that turns up after its name was chosen.
    Browse(file);
    TheSandbox().WriteFile("neu.rdh", "keys");
    user.Click(IDOK);
    SeesSystemError(ERROR_FILE_EXISTS);

    Browse(file);
    // Consent to replace this one file. Submitting another existing path right after it shows that
    // the consent does not carry over.
    user.Click(IDYES);
    Submit(typed);
    SeesSystemError(ERROR_FILE_EXISTS);
    user.Choose(IDC_CREATE_KEY_FORMAT, "RDH-1");
    Submit(file);
    // With RDH-1 the existing file is refused despite the consent.
    SeesSystemError(ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadWholeFile(typed) + ReadWholeFile(file), "keyskeys");

    user.Choose(IDC_CREATE_KEY_FORMAT, "RDH-2");
    // Only the format has changed since the last refusal. The consent has thus outlived both the
    // other path and the other format, and the file is replaced.
    user.Click(IDOK);
    user.IsDone();
    EXPECT_EQ(ReadWholeFile(file), kEmptyRdh2File);
}

// Stands in for WriteFile and must match its signature and calling convention. It sets the error
// code before returning, because the dialog's message is taken from there.
BOOL WINAPI WriteToFullDisk(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED)
{
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

TEST_F(DlgCreateKeyfile, LeavesTheFolderAsItWasWhenItCannotWrite)
{
    TheSandbox().WriteFile("neu.rdh", "keys");
    // Somebody else's, under a name that a careless draft might take.
    const std::string stranger = TheSandbox().WriteFile(Format("~%lX.tmp", GetCurrentThreadId()), "fremd");
    // Taken after the test's own files exist and before the first attempt, so any draft left
    // behind would make the lists differ.
    const std::vector<std::string> before = FindFiles(TheSandbox().Path("*"));
    user.Type(IDC_CREATE_KEY_BANK_CODE, kKeyBank);
    Browse(file);
    user.Click(IDYES);
    {
        const ImportPatch fullDisk("WriteFile", &WriteToFullDisk);
        // One path exists and may be replaced, the other is new. The first must keep its content,
        // and the second must not remain as an empty or partial file.
        for (const std::string& path : {file, TheSandbox().Path("other.rdh")}) {
            Submit(path);
            SeesSystemError(ERROR_DISK_FULL);
        }
    }
    Submit("");
    SeesSystemError(ERROR_PATH_NOT_FOUND);
    // The name alone has as many characters as MAX_PATH allows for a whole path, so with the
    // folder in front it is too long.
    Submit(TheSandbox().Path(std::string(MAX_PATH, 'x')));
    SeesSystemError(ERROR_FILENAME_EXCED_RANGE);
    user.Click(IDCANCEL);

    EXPECT_EQ(FindFiles(TheSandbox().Path("*")), before);
    EXPECT_EQ(ReadWholeFile(file), "keys");
    EXPECT_EQ(ReadWholeFile(stranger), "fremd");
}

} // namespace
