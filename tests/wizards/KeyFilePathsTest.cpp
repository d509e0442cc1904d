/*
 * Checks three helpers for key file paths. Two are given mere strings, while the one that proposes
 * a file looks into a sandbox directory that stands in for the drive.
 */
#include "wizards/keyfile/KeyFilePaths.h"

#include "tests/harness/Harness.h"

namespace {

TEST(KeyFilePaths, OnlyTheFilesOwnExtensionMakesItOneForSeveralUsers)
{
    for (const char* path : {"A:\\a.fst", "A:a.b.KEY", "my keys.Fst"})
        EXPECT_TRUE(IsMultiUserKeyFile(path)) << path;
    for (const char* path : {"", "fst", "A:\\a.key\\b", "a.key.rdh", "a.keys"})
        EXPECT_FALSE(IsMultiUserKeyFile(path)) << path;
}

TEST(KeyFilePaths, TheUserIsNamedByTheQueryOrElseByTheFile)
{
    // An empty UserName still counts as a name, whereas nullopt means that none was found. Without
    // a query the file name decides: hbciMueller.fst loses its prefix and gives Mueller.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"HBCIx.fst?a=1&UserName=bob&c=2", "bob"},
        {"x.fst?UserName=", ""},
        {"x.fst?UserNames=bob&UserName=bob", std::nullopt},
        {"x.fst?&UserName=bob", std::nullopt},
        {"x.fst?username=bob", std::nullopt},
        {"x&UserName=bob.fst", std::nullopt},
        {"A:\\DIALOG.fst", "dialog"},
        {"C:\\Bank\\hbciMueller.fst", "Mueller"},
        {"C:\\HBCI\\meier.KEY", "meier"},
        {"C:\\HBCI\\meier.fst", std::nullopt},
    };
    for (const auto& [path, user] : cases)
        EXPECT_EQ(GetKeyFileUserName(path), user) << path;
}

TEST(KeyFilePaths, TheOnlyKeyFileOnTheDriveIsProposedAndOtherwiseANewName)
{
    const Sandbox& sandbox = TheSandbox();
    const std::string drive = sandbox.Path("A");
    EXPECT_EQ(ProposedKeyFile(drive), drive + "\\KEYS.RDH");

    CreateDirectoryA(drive.c_str(), nullptr);
    CreateDirectoryA((drive + "\\data").c_str(), nullptr);
    // A .sec file counts in the data directory but not in the root.
    sandbox.WriteFile("A\\misplaced.sec", "");
    EXPECT_EQ(ProposedKeyFile(drive), drive + "\\KEYS.RDH");

    const std::string only = sandbox.WriteFile("A\\data\\bank.sec", "");
    EXPECT_EQ(ProposedKeyFile(drive), only);

    // Two key files count now, so neither is proposed. As keys0001 is taken, the new name gets the
    // number 0002.
    sandbox.WriteFile("A\\keys0001.rdh", "");
    EXPECT_EQ(ProposedKeyFile(drive), drive + "\\KEYS0002.RDH");
}

} // namespace
