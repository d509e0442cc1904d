/*
 * Has MakeIniLetter write its HTML letter from a fake medium and checks the words in it, the
 * folder it goes to and whether it is opened. The letter must carry the hash of the very modulus
 * it shows, or not be written. Read makes the letter and compares words without tags, while the
 * layout in lines is checked on the raw file.
 */
#include "online/IniLetter.h"

#include "framework/Files.h"
#include "framework/Registry.h"
#include "tests/harness/Harness.h"
#include "tests/harness/ImportPatch.h"
#include "tests/online/SampleModulus.h"

#include <regex>

namespace {

class IniLetter : public testing::Test {
protected:
    IniLetter()
    {
        medium->properties = {{"BankCode", "90000003"},
                              {"UserID", "anna"},
                              {"SecurityProcedureCode", "RDH"},
                              {"SecurityProcedureVersion", "2"}};
        key = {.status = "16", .number = "5", .version = "7", .modulus = SampleModulus(2048)};
    }

    // The hook is global, so it must not outlive the test that set it.
    ~IniLetter() override { practice::beforeEveryCall = nullptr; }

    // The user name holds a tag and a placeholder: the one must be escaped and the other left
    // unfilled.
    bool MakeLetter() { return MakeIniLetter("Jörg <b> %USERID%", medium->Wrapped(), "K&1", "300"); }

    /// The letter without its tags, with single blanks between the words.
    std::string Read()
    {
        EXPECT_TRUE(MakeLetter());
        return Written();
    }

    std::string Written() const
    {
        // A run of tags and white space becomes one blank, so the bytes of a broken-up modulus
        // read as one row. No line break is left either, so a pattern with .* can span the text.
        return std::regex_replace(ReadWholeFile(path), std::regex(R"((<[^>]*>|\s)+)"), " ");
    }

    static std::string Spaced(const std::string& hex)
    {
        // Leaves a blank after the last pair too, as "0A1B" becomes "0A 1B ", which is why the
        // next word follows directly in the expected texts.
        return std::regex_replace(hex, std::regex(".."), "$& ");
    }

    ComPtr<FakeMedium> medium = Make<FakeMedium>();
    FakeMedium::Key& key = medium->keys[KeyId::UserSignature];
    std::string path = JoinPath(TheSandbox().Documents(), "IniBrief.html");
};

TEST_F(IniLetter, DescribesTheUsersKeyAndIsOpenedFromTheDocuments)
{
    const std::string letter = Read();
    EXPECT_THAT(letter, HasSubstr("Benutzername: Jörg &lt;b&gt; %USERID% E-Mail: ___"));
    EXPECT_TRUE(std::regex_search(letter, std::regex(R"(Datum: \d\d\.\d\d\.\d{4} Uhrzeit: \d\d:\d\d )")));
    EXPECT_THAT(letter,
                HasSubstr("Empfängerbank (BLZ): 90000003 Benutzerkennung: anna KundenID: K&amp;1 "
                          "Schlüsselnummer: 5 Schlüsselversion: 7 HBCI-Version: 300 "
                          "Sicherheitsprofil: RDH-2 Exponent: 01 00 01 Modulus: " +
                          Spaced(key.modulus) + "Hashwert (RIPEMD-160): " + Spaced(kHashOf2048) + "Ich"));
    EXPECT_THAT(TheSandbox().opened, ElementsAre(path));
}

TEST_F(IniLetter, GoesToTempWithoutADocumentsFolderAndToWindowsWhenThatIsGone)
{
    HRESULT(WINAPI * unnamed)
    (HWND, int, HANDLE, DWORD, LPSTR) = [](HWND, int, HANDLE, DWORD, LPSTR) { return E_FAIL; };
    {
        // When no documents folder can be named, the letter goes to Temp. A folder that is named
        // but gone leads to the Windows folder instead.
        const ImportPatch patch("SHGetFolderPathA", unnamed);
        EXPECT_TRUE(MakeLetter());
    }
    WriteRegistryText(HKEY_CURRENT_USER,
                      R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)", "Personal",
                      TheSandbox().Path("Weg"));
    EXPECT_TRUE(MakeLetter());

    const std::string inWindows = JoinPath(WindowsFolder(), "IniBrief.html");
    EXPECT_THAT(TheSandbox().opened,
                ElementsAre(JoinPath(TheSandbox().Path("Temp"), "IniBrief.html"), inWindows));
    EXPECT_FALSE(FileExists(path));
    // DeleteFileA fails for a missing file, so this also proves that the letter was there.
    EXPECT_TRUE(DeleteFileA(inWindows.c_str()));
}

TEST_F(IniLetter, ShowsAModulusOfAnyLengthInFullAndInLinesOfSixteenBytes)
{
    // These are 96, 247 and 513 bytes: six full lines, then fifteen and a rest of 7, then 32 and a
    // rest of 1.
    for (const unsigned bits : {768U, 1976U, 4104U}) {
        key.modulus = SampleModulus(bits);
        EXPECT_THAT(Read(), HasSubstr("Modulus: " + Spaced(key.modulus) + "Hashwert"));
        // The last byte of a line is followed by a tag, not a blank, so sixteen bytes with a blank
        // after each would mean a line of more than sixteen.
        EXPECT_FALSE(std::regex_search(ReadWholeFile(path), std::regex("([0-9A-F]{2} ){16}")));
    }
}

TEST_F(IniLetter, TakesTheMediumsOwnHashAndNoneForAMissingKey)
{
    key = {};
    EXPECT_THAT(Read(), HasSubstr("Modulus: Hashwert (RIPEMD-160): Ich"));

    medium->properties["BankName"] = "Übungsbank";
    medium->properties["BankKeyHashMethod"] = "SHA-256";
    medium->properties["CurrentUserKeyHash"] = "00a1b2c3";
    EXPECT_THAT(Read(), testing::AllOf(HasSubstr("(BLZ): Übungsbank "), HasSubstr("Hashwert (SHA-256): ")));
    EXPECT_THAT(ReadWholeFile(path), HasSubstr(">00 A1<br>B2 C3<"));
}

TEST_F(IniLetter, CarriesTheHashOfTheModulusThatItShowsOrIsNotWrittenAtAll)
{
    // Each read of the medium in turn fails, until the letter is made without a failure.
    for (int failing = 1;; ++failing) {
        // Round n makes call n throw. If the letter takes 9 calls, round 10 counts 9 < 10, so
        // nothing failed and the loop ends.
        int calls = 0;
        practice::beforeEveryCall = [&] {
            if (++calls == failing)
                throw practice::Error("Das Sicherheitsmedium antwortet nicht.");
        };
        const size_t opened = TheSandbox().opened.size();
        const HRESULT failure = ErrorOf([&] { MakeLetter(); });
        practice::beforeEveryCall = nullptr;
        // A failed read may still end in S_OK, but then the hash must match the modulus.
        if (failure == S_OK) {
            const std::string letter = Written();
            std::smatch shown;
            ASSERT_TRUE(std::regex_search(letter, shown,
                                          std::regex("Modulus: (.*)Hashwert \\(RIPEMD-160\\): (.*)Ich")));
            EXPECT_EQ(shown[1].str(), Spaced(key.modulus)) << "read " << failing << " failed";
            EXPECT_EQ(shown[2].str(), Spaced(kHashOf2048)) << "read " << failing << " failed";
        } else {
            EXPECT_FALSE(FileExists(path)) << "read " << failing << " failed";
            EXPECT_EQ(TheSandbox().opened.size(), opened) << "read " << failing << " failed";
        }
        // A file left from this round would spoil the next one's check.
        DeleteFileA(path.c_str());
        if (calls < failing)
            break;
    }
}

TEST_F(IniLetter, OpensNothingWhenTheMediumOrTheFileFails)
{
    medium->failures["GetKeyAttribute"] = E_FAIL;
    EXPECT_EQ(ErrorOf([&] { MakeLetter(); }), E_FAIL);
    EXPECT_FALSE(FileExists(path));

    medium->failures.clear();
    // A directory of that name keeps the file from being created, which gives false, while a
    // failing medium throws.
    CreateDirectoryA(path.c_str(), nullptr);
    EXPECT_FALSE(MakeLetter());
    EXPECT_THAT(TheSandbox().opened, IsEmpty());
}

} // namespace
