/*
 * Checks the key file medium: which files it takes over, who can open them, how keys become
 * active, and that neither a write nor damage costs a user his keys. One file can hold several
 * users, told apart by the user name in the location, each with a pass phrase of his own. Open
 * works through the medium, while SlotsOf unlocks the file directly and shows private keys too.
 * Since objects share nothing but the file, a second one proves what has been stored. The last
 * tests write cut, damaged or forged content and expect a refusal that leaves the file alone.
 */
#include "companions/res/SecretPromptIds.h"
#include "companions/security/Packing.h"
#include "companions/security/Vault.h"
#include "tests/companions/TestMedia.h"
#include "tests/harness/ChildProcess.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Watchdog.h"

#include <fstream>
#include <random>

namespace {

// Eight characters and 2350 zero bytes make 2358. RefusesMissingAndForeignFiles changes the last
// byte or adds one more.
const std::string kEmptyRdh1 = "TVRDH210" + std::string(2350, '\0');
// The length is given because the text holds zero bytes; without it the string would end after the
// third byte.
const std::string kEmptyRdh2("\x56\x4E\x1A\x00\x01\x00", 6);
const std::string kPassPhrase = "Geheim+Wört";

qor::Security Open(const std::string& location, const std::string& passPhrase = kPassPhrase)
{
    // A medium that comes back is open, as a failure throws. A user name that the file does not
    // know yet is no failure: it gets an empty user with this pass phrase.
    qor::Security medium = AsMedium(practice::MakeKeyFile());
    medium.Open(location, passPhrase);
    return medium;
}

HRESULT ErrorOfOpening(const std::string& location, const std::string& passPhrase = kPassPhrase)
{
    return ErrorOf([&] { Open(location, passPhrase); });
}

std::string NewFile(const std::string& content = kEmptyRdh1, const std::string& name = "Keys.rdh")
{
    // Thousands are written, so none waits for the disk, as one that replaces another would.
    std::string path = TheSandbox().Path(name);
    DeleteFileA(path.c_str());
    // The stream is a temporary and closes at the end of the statement, so the content is complete
    // before the path is returned. Binary mode keeps line feeds as they are.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string UserOf(const std::string& path, const std::string& user)
{
    // For anna the location ends in "?UserName=anna". The bare path stands for the user without a
    // name.
    return user.empty() ? path : path + "?UserName=" + user;
}

/// Gives the user of a location his name, two keys and one of the bank.
void SetUpUser(const std::string& location)
{
    const qor::Security medium = Open(location);
    medium.PutProperty(prop::kUserID, "Anna Beispiel");
    // 192 hex digits at four bits each make a modulus of 768 bits. The key is stored but not
    // activated.
    medium.StoreKey(KeyId::BankCiphering, 1, 1, std::string(192, 'B'));
    for (const KeyId id : {KeyId::UserSignature, KeyId::UserCiphering}) {
        medium.GenerateKey(id);
        // A generated key is pending and becomes Active by this step.
        medium.ActivateKey(id);
    }
}

/// The location of a file with one user that has been set up.
std::string UsedFile(const std::string& emptyContent = kEmptyRdh1, const std::string& user = "")
{
    std::string location = UserOf(NewFile(emptyContent), user);
    SetUpUser(location);
    return location;
}

/// All that a user of a file holds, private keys included.
practice::Slots SlotsOf(const std::string& path, const std::string& user,
                        const std::string& passPhrase = kPassPhrase)
{
    // Comparing two of these results covers properties, public and private keys at once, which the
    // medium's own methods would show one by one.
    return practice::Vault::Unlock({path, "", user}, passPhrase).Read();
}

std::string ModulusOf(const qor::Security& medium, KeyId id)
{
    return medium.GetKeyAttribute(id, KeyItem::Modulus);
}

bool Proves(const qor::Security& medium, KeyId id, const std::string& modulus)
{
    // Signs with the private key on the medium and checks against the modulus given, so it holds
    // only if the two belong together. With a modulus noted earlier, it tells whether the key has
    // been replaced.
    return practice::RsaVerify(modulus, "message", AccessTo(medium).Sign(id, "message"));
}

TEST(KeyFile, TakesOverBothEmptyFormatsWithTheChosenKeyLength)
{
    const struct {
        std::string content, desiredLength, version;
        size_t bits;
    } cases[] = {{kEmptyRdh1, "", "1", 768},
                 {kEmptyRdh2, "", "2", 1024},
                 {kEmptyRdh2, "1536", "2", 1536},
                 {kEmptyRdh2, "2048", "2", 2048}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.bits);
        const std::string path = NewFile(test.content);
        const qor::Security fresh = AsMedium(practice::MakeKeyFile());
        EXPECT_EQ(fresh.GetProperty(prop::kSecurityProcedureCode), "RDH");
        // Left empty, the format of the file decides: 768 bits and version 1 for the first, 1024
        // bits and version 2 for the second.
        if (!test.desiredLength.empty()) {
            // Put before the opening, since that is when the user is set up in the empty file.
            fresh.PutProperty(prop::kDesiredKeyLen, test.desiredLength);
            fresh.PutProperty(prop::kSecurityProcedureVersion, test.version);
        }
        fresh.Open(path + "?UserName=anna", kPassPhrase);

        // A second object that has been told no length, so the choice has to come from the file.
        const qor::Security medium = Open(path + "?UserName=anna");
        medium.GenerateKey(KeyId::UserSignature);
        const std::string modulus = ModulusOf(medium, KeyId::UserSignature);
        EXPECT_EQ(medium.GetProcedure().version, test.version);
        EXPECT_EQ(medium.GetProperty(prop::kContactCapacity), "1");
        // The modulus is hex text with four bits to a digit: 192 digits are 768 bits, 512 are
        // 2048.
        EXPECT_EQ(modulus.size() * 4, test.bits);
        EXPECT_TRUE(Proves(medium, KeyId::UserSignature, modulus));
    }
}

TEST(KeyFile, KeysAreAbsentThenPendingThenActiveUntilTheyAreReset)
{
    const qor::Security medium = Open(NewFile());
    const auto statuses = [&] {
        return std::vector{medium.GetKeyStatus(KeyId::UserSignature),
                           medium.GetKeyStatus(KeyId::BankSignature)};
    };
    EXPECT_THAT(statuses(), testing::Each(KeyStatus::Absent));
    EXPECT_EQ(ErrorOf([&] { medium.ActivateKey(KeyId::UserSignature); }), NTE_NO_KEY);
    EXPECT_EQ(ErrorOf([&] { medium.StoreKey(KeyId::BankSignature, 3, 7, "no hex"); }), E_INVALIDARG);
    // The bank's key takes the same data below. A user key is refused because it has to be
    // generated: a modulus alone could sign nothing.
    EXPECT_EQ(ErrorOf([&] { medium.StoreKey(KeyId::UserSignature, 3, 7, "C0FFEE"); }), E_INVALIDARG);

    medium.GenerateKey(KeyId::UserSignature);
    medium.StoreKey(KeyId::BankSignature, 3, 7, "C0FFEE");
    // Neither absent nor active leaves pending. Generating and storing need not give the same
    // status for it.
    EXPECT_THAT(statuses(), testing::Each(Not(testing::AnyOf(KeyStatus::Absent, KeyStatus::Active))));
    EXPECT_THAT(AccessTo(medium).GetKey(KeyId::BankSignature),
                testing::FieldsAre(testing::_, 3, 7, "C0FFEE"));

    medium.ActivateKey(KeyId::UserSignature);
    medium.ActivateKey(KeyId::BankSignature);
    EXPECT_THAT(statuses(), testing::Each(KeyStatus::Active));
    // An active key is not overwritten; it has to be reset first.
    EXPECT_EQ(ErrorOf([&] { medium.GenerateKey(KeyId::UserSignature); }), NTE_EXISTS);

    medium.As<qor::SecurityKeys>().ResetKey(KeyId::UserSignature);
    medium.As<qor::SecurityKeys>().ResetBankKey(KeyId::BankSignature);
    EXPECT_THAT(statuses(), testing::Each(KeyStatus::Absent));
}

TEST(KeyFile, ANewKeyReplacesTheOldOneOnlyWhenItIsActivated)
{
    const qor::Security medium = Open(UsedFile());
    const std::string oldModulus = ModulusOf(medium, KeyId::UserSignature);
    medium.GenerateKey(KeyId::NewUserSignature);
    const std::string newModulus = ModulusOf(medium, KeyId::NewUserSignature);
    // The new key waits in a place of its own, and the old one goes on signing until the
    // activation.
    EXPECT_TRUE(Proves(medium, KeyId::UserSignature, oldModulus));

    medium.ActivateKey(KeyId::NewUserSignature);
    // Activation moves the new key into the place of the old one and empties its own.
    EXPECT_THAT(AccessTo(medium).GetKey(KeyId::UserSignature),
                testing::FieldsAre(KeyStatus::Active, 1, 2, newModulus));
    EXPECT_EQ(medium.GetKeyStatus(KeyId::NewUserSignature), KeyStatus::Absent);
    EXPECT_TRUE(Proves(medium, KeyId::UserSignature, newModulus));
    EXPECT_FALSE(Proves(medium, KeyId::UserSignature, oldModulus));
}

TEST(KeyFile, OpensWithItsCurrentPassPhraseAlone)
{
    const std::string path = UsedFile();
    const qor::Security medium = Open(path);
    // An empty pass phrase is allowed. The object goes on writing afterwards, and that write has
    // to use the new pass phrase too, or the opening below would fail.
    medium.ChangePin("");
    medium.PutProperty(prop::kCustomerID, "after the change");
    EXPECT_EQ(Open(path, "").GetProperty(prop::kUserID), "Anna Beispiel");

    // A failed opening also ends the access that the object had before, so nothing can be read or
    // changed through it.
    EXPECT_EQ(ErrorOf([&] { medium.Open(path, kPassPhrase); }), practice::kWrongPin);
    EXPECT_EQ(ErrorOf([&] { (void)medium.GetProperty(prop::kUserID); }), E_ACCESSDENIED);
    EXPECT_EQ(ErrorOf([&] { medium.ChangePin("taken over"); }), E_ACCESSDENIED);
}

TEST(KeyFile, AContactsFileAsksForThePassPhraseItWasNotGiven)
{
    const std::string location = UsedFile(kEmptyRdh1, "anna");
    qor::Security medium;
    User user([&] {
        // nullopt means that no pass phrase was given, which is not the same as an empty one. The
        // call waits for the prompt, so it runs in the User while the test types.
        medium = qor::Security(practice::OpenMedium(progid::kSecurityKeyFile, location, std::nullopt).get());
    });
    user.Sees("PIN-Eingabe");
    EXPECT_TRUE(user.Reads("\"Keys.rdh\""));
    user.Type(IDC_SECRET, kPassPhrase);
    user.Click(IDOK);
    user.IsDone();
    EXPECT_EQ(medium.GetProperty(prop::kUserID), "Anna Beispiel");
}

TEST(KeyFile, EachUserNameHasAUserOfItsOwn)
{
    for (const char* name : {"KEYS.KEY", "Bank.fst"}) {
        SCOPED_TRACE(name);
        const std::string path = NewFile(kEmptyRdh2, name);
        SetUpUser(UserOf(path, "anna"));
        // All that anna holds, to be compared after bert's changes and again after other names
        // have opened the file.
        const practice::Slots anna = SlotsOf(path, "anna");

        // An unknown name makes a new user, who brings his own pass phrase and needs none of
        // anna's.
        const qor::Security bert = Open(UserOf(path, "bert"), "Berts eigene");
        EXPECT_EQ(bert.GetProperty(prop::kUserID), "");
        EXPECT_EQ(bert.GetProcedure().version, "2");
        for (const KeyId id : {KeyId::UserSignature, KeyId::UserCiphering, KeyId::BankCiphering})
            EXPECT_EQ(bert.GetKeyStatus(id), KeyStatus::Absent) << static_cast<int>(id);

        bert.PutProperty(prop::kUserID, "Bert Muster");
        bert.StoreKey(KeyId::BankSignature, 1, 1, "C0FFEE");
        bert.ActivateKey(KeyId::BankSignature);
        // Activating the third key replaces the first, so besides storing and generating, a key
        // change also takes place next to anna's part.
        for (const KeyId id : {KeyId::UserSignature, KeyId::UserCiphering, KeyId::NewUserSignature}) {
            bert.GenerateKey(id);
            bert.ActivateKey(id);
        }
        bert.As<qor::SecurityKeys>().ResetKey(KeyId::UserCiphering);
        bert.As<qor::SecurityKeys>().ResetBankKey(KeyId::BankSignature);
        bert.ChangePin("Berts neue");
        EXPECT_EQ(SlotsOf(path, "anna"), anna);
        EXPECT_EQ(Open(UserOf(path, "bert"), "Berts neue").GetProperty(prop::kUserID), "Bert Muster");

        // Anna's pass phrase opens nothing of hers under another name, nor under none.
        for (const std::string user : {"carl", "Anna", ""}) {
            // Does not throw, because each of these names gets an empty user. "Anna" with a
            // capital is not "anna".
            const qor::Security other = Open(UserOf(path, user));
            EXPECT_EQ(other.GetProperty(prop::kUserID), "") << user;
            EXPECT_EQ(other.GetKeyStatus(KeyId::UserSignature), KeyStatus::Absent) << user;
        }
        EXPECT_EQ(SlotsOf(path, "anna"), anna);
    }
}

TEST(KeyFile, RefusesAUserNameThatWouldPassForAnother)
{
    const std::string path = NewFile(kEmptyRdh2, "KEYS.KEY");
    SetUpUser(UserOf(path, "M"));
    const std::string before = ReadWholeFile(path);
    // The ampersand separates the parameters of a location. Without the refusal, "M&S" would be
    // read as user M with something after it, and would open what belongs to M.
    for (const std::string user : {"M&S", "M&", "M&UserName=M", "M&ContactIndex=1&S"})
        EXPECT_EQ(ErrorOfOpening(UserOf(path, user)), E_INVALIDARG) << user;
    try {
        Open(UserOf(path, "M&S"));
    } catch (const _com_error& error) {
        // The loop above has shown that this location is refused; here the message has to name the
        // character.
        EXPECT_THAT(ToNarrow(static_cast<const wchar_t*>(error.Description())), HasSubstr("kein \"&\""));
    }
    EXPECT_EQ(ReadWholeFile(path), before);
    // A parameter that follows the user name properly is still accepted.
    EXPECT_EQ(Open(UserOf(path, "M") + "&ContactIndex=1").GetProperty(prop::kUserID), "Anna Beispiel");
}

TEST(KeyFile, AFileFromBeforeStaysAsItIsUntilTheNameThatChangesItFirstTakesItsUser)
{
    // The first write can be a property or a new pass phrase, so there is a case for each. Version
    // 3 becomes 2 for users who join later, while the key length stays the same for them.
    const struct {
        std::string version, keyLength, newcomersVersion;
        void (*change)(const qor::Security&);
        std::string passPhraseAfter;
    } cases[] = {
        {"1", "768", "1", [](const qor::Security& anna) { anna.PutProperty(prop::kCustomerID, "K1"); },
         kPassPhrase},
        {"3", "1024", "2", [](const qor::Security& anna) { anna.ChangePin("Annas neue"); }, "Annas neue"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.version);
        practice::Slot slot = practice::EmptySlot(test.version, test.keyLength);
        slot.properties.emplace(prop::kUserID, "Anna Beispiel");
        slot.GenerateKey(KeyId::UserSignature);
        slot.ActivateKey(KeyId::UserSignature);
        const std::string older = OlderFile({slot}, kPassPhrase);
        const std::string path = NewFile(older, "KEYS.KEY");

        EXPECT_EQ(ErrorOfOpening(UserOf(path, "anna"), "falsch"), practice::kWrongPin);
        // Read as for the INI letter.
        const qor::Security anna = Open(UserOf(path, "anna"));
        EXPECT_EQ(anna.GetProperty(prop::kUserID), "Anna Beispiel");
        EXPECT_EQ(ModulusOf(anna, KeyId::UserSignature), slot.GetKey(KeyId::UserSignature).modulus);
        // The older file holds a single user without a name. Until it is changed there is no room
        // for another, and bert's own pass phrase counts as a wrong one.
        EXPECT_EQ(ErrorOfOpening(UserOf(path, "bert"), "Berts eigene"), practice::kWrongPin);
        EXPECT_EQ(ReadWholeFile(path), older);

        // The first write gives the old user the name anna, with his keys as they were. From here
        // on names count, and bert gets a user of his own.
        test.change(anna);
        const practice::Slots annas = SlotsOf(path, "anna", test.passPhraseAfter);
        EXPECT_EQ(annas.at(0).GetKey(KeyId::UserSignature), slot.GetKey(KeyId::UserSignature));

        const qor::Security bert = Open(UserOf(path, "bert"), "Berts eigene");
        EXPECT_EQ(bert.GetProcedure().version, test.newcomersVersion);
        EXPECT_EQ(bert.GetKeyStatus(KeyId::UserSignature), KeyStatus::Absent);
        bert.GenerateKey(KeyId::UserSignature);
        // For the second case, 256 hex digits times four are the 1024 bits of the older file.
        EXPECT_EQ(ModulusOf(bert, KeyId::UserSignature).size() * 4, ToInt(test.keyLength));
        EXPECT_EQ(SlotsOf(path, "anna", test.passPhraseAfter), annas);
    }
}

TEST(KeyFile, TwoObjectsLoseNoneOfEachOthersWrites)
{
    const std::string path = NewFile();
    const qor::Security first = Open(path);
    // Both are open before either writes. Each write has to start from what the file holds by
    // then, or the second would put back a file without the new key.
    const qor::Security second = Open(path);
    first.GenerateKey(KeyId::UserSignature);
    second.PutProperty(prop::kUserID, "anna");
    first.ChangePin("new");

    // It would bring the old pass phrase back.
    EXPECT_EQ(ErrorOf([&] { second.PutProperty(prop::kUserID, "bert"); }), STG_E_NOTCURRENT);

    const qor::Security third = Open(path, "new");
    EXPECT_EQ(third.GetProperty(prop::kUserID), "anna");
    EXPECT_NE(third.GetKeyStatus(KeyId::UserSignature), KeyStatus::Absent);
}

constexpr int kWritesOfEach = 25;

const ChildJob kPutMany("PutMany", [](const std::string& location) {
    const qor::Security medium = Open(location);
    // Each property name begins with what follows the equals sign in the location, which gives
    // anna0 to anna24 and bert0 to bert24.
    for (int number = 0; number < kWritesOfEach; ++number)
        medium.PutProperty(location.substr(location.rfind('=') + 1) + std::to_string(number), "kept");
});

TEST(KeyFile, TwoProcessesLoseNoneOfEachOthersWrites)
{
    const std::string path = NewFile();
    // Both start on an empty file, so they also compete for setting up the first user in it.
    const ChildProcess first(kPutMany, path + "?UserName=anna");
    const ChildProcess second(kPutMany, path + "?UserName=bert");
    ASSERT_EQ(first.Wait(), ChildEnd::Done);
    ASSERT_EQ(second.Wait(), ChildEnd::Done);

    for (const std::string user : {"anna", "bert"}) {
        const qor::Security medium = Open(UserOf(path, user));
        for (int number = 0; number < kWritesOfEach; ++number) {
            EXPECT_EQ(medium.GetProperty(user + std::to_string(number)), "kept") << user << number;
            EXPECT_EQ(medium.GetProperty((user == "anna" ? "bert" : "anna") + std::to_string(number)), "")
                << user << number;
        }
    }
}

const ChildJob kChangePassPhrase("ChangePassPhrase",
                                 [](const std::string& path) { Open(path).ChangePin("new"); });

TEST(KeyFile, AProcessKilledWhileItWritesLeavesTheOldOrTheNewContent)
{
    const std::string path = UsedFile();
    const std::string old = ReadWholeFile(path);
    const std::string modulus = ModulusOf(Open(path), KeyId::UserSignature);

    // Up to the renaming the old file has to stand byte for byte. AfterRenaming is tried last,
    // because it leaves the file under the new pass phrase.
    for (const DeathPoint death : {DeathPoint::HalfWritten, DeathPoint::BeforeRenaming}) {
        ASSERT_EQ(ChildProcess(kChangePassPhrase, path, death).Wait(), ChildEnd::Killed);
        EXPECT_EQ(ReadWholeFile(path), old);
    }
    ASSERT_EQ(ChildProcess(kChangePassPhrase, path, DeathPoint::AfterRenaming).Wait(), ChildEnd::Killed);
    EXPECT_TRUE(Proves(Open(path, "new"), KeyId::UserSignature, modulus));
}

TEST(KeyFile, ShowsNothingInTheClear)
{
    const std::string path = UsedFile();
    const practice::Slot slot = SlotsOf(path, "").at(0);
    const std::string& privateKey = slot.GetKey(KeyId::UserSignature).privateKey;

    // The components' records would keep the "+" as "?+".
    const std::string everyFile = ReadEveryFile(TheSandbox().Path(""));
    for (const std::string& form : {kPassPhrase, std::string("Geheim?+Wört")})
        EXPECT_FALSE(Contains(everyFile, form)) << form;
    const std::string file = ReadWholeFile(path);
    EXPECT_FALSE(Contains(file, "Anna"));
    // Ensures that there is something to look for; with an empty key the loop would pass without
    // proving anything.
    ASSERT_GT(privateKey.size(), 200U);
    // Looks for every stretch of 16 characters, so a piece of the key is found as well as the
    // whole. A key of 300 characters would give 285 stretches.
    for (size_t at = 0; at + 16 <= privateKey.size(); ++at)
        ASSERT_FALSE(Contains(file, privateKey.substr(at, 16))) << at;
}

/// The file is refused for the given reason or, without one, as foreign or damaged; and is left as it is.
testing::AssertionResult IsRefused(const std::string& content, std::optional<HRESULT> reason = {})
{
    ReportProgress();
    const std::string path = NewFile(content);
    const HRESULT error = ErrorOfOpening(path);
    if (reason ? error != reason : error != STG_E_INVALIDHEADER && error != practice::kDamagedMedium)
        return testing::AssertionFailure() << Format("Opening gave %08lX.", static_cast<ULONG>(error));
    // Opening writes to a file that it takes over, so a refusal has to come before the first
    // write.
    if (ReadWholeFile(path) != content)
        return testing::AssertionFailure() << "The file has changed.";
    return testing::AssertionSuccess();
}

TEST(KeyFile, RefusesMissingAndForeignFiles)
{
    EXPECT_EQ(ErrorOfOpening(TheSandbox().Path("Missing.rdh")), STG_E_FILENOTFOUND);
    EXPECT_EQ(ErrorOfOpening(TheSandbox().Path("Missing\\Keys.rdh")), STG_E_FILENOTFOUND);
    // A folder in place of a file; which error it gives is left open.
    EXPECT_TRUE(FAILED(ErrorOfOpening(TheSandbox().Documents())));

    // These begin like the empty ones, but may hold another program's keys.
    for (const std::string& content :
         {kEmptyRdh1.substr(0, 2357) + 'x', kEmptyRdh1 + '\0', kEmptyRdh2 + "keys"})
        EXPECT_TRUE(IsRefused(content, STG_E_INVALIDHEADER));
}

TEST(KeyFile, SurvivesFilesCutAtEveryLength)
{
    const std::string older = OlderFile({practice::EmptySlot("1", "768")}, kPassPhrase);
    // The list is complete before the loop begins, so the used file has been read in before
    // NewFile replaces it.
    for (const std::string& sample : {kEmptyRdh1, kEmptyRdh2, older, ReadWholeFile(UsedFile())}) {
        // Runs from an empty file to one byte short. The full length is left out, because it would
        // open.
        for (size_t length = 0; length < sample.size(); ++length)
            ASSERT_TRUE(IsRefused(sample.substr(0, length))) << length << " of " << sample.size();
    }
}

TEST(KeyFile, SurvivesRandomDamage)
{
    // The fixed seed gives the same damage in every run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (const std::string& sample : {kEmptyRdh1, ReadWholeFile(UsedFile(kEmptyRdh2))}) {
        for (int round = 0; round < 500; ++round) {
            std::string damaged = sample;
            // Every other time in the head, where the lengths are.
            const size_t reach = round % 2 ? 100 : sample.size();
            // Changes one byte, then further ones with an even chance each time, and does not stop
            // while the bytes drawn happen to leave the sample as it was.
            while (damaged == sample || random() % 2)
                damaged[random() % reach] = static_cast<char>(random());
            ASSERT_TRUE(IsRefused(damaged)) << round;
        }
    }
}

TEST(KeyFile, ForgeriesWithARightChecksumAreRefusedToo)
{
    const std::string sample = ReadWholeFile(UsedFile());
    const std::string signature = sample.substr(0, 8);
    // The file is eight bytes of signature, the SHA-256 of the body and the body. With the sum
    // worked out anew a changed body passes that check, so the refusal has to come from further
    // in.
    const auto forge = [&](const std::string& body) { return signature + practice::Sha256(body) + body; };

    std::string body = sample.substr(signature.size() + practice::kSha256Size);
    // The untouched body has to give the sample again, or the forgeries would be refused for a
    // wrong layout and prove nothing.
    ASSERT_EQ(forge(body), sample);
    // The format, one part, and the user of the bare path, who has no name. His rounds begin the rest.
    const auto head = [](const std::string& user) {
        return practice::Packer().PutText("1").PutNumber(1).PutText(user).Packed();
    };
    ASSERT_TRUE(body.starts_with(head("")));
    const std::string part = body.substr(head("").size());
    // The number of rounds takes the first four bytes of the part, which are replaced here.
    // Neither extreme may be accepted.
    for (const std::uint32_t rounds : {0U, UINT32_MAX})
        EXPECT_TRUE(
            IsRefused(forge(head("") + practice::Packer().PutNumber(rounds).Packed() + part.substr(4))));

    // His part passed off as another user's.
    const std::string path = NewFile(forge(head("anna") + part));
    EXPECT_EQ(ErrorOfOpening(path + "?UserName=anna"), practice::kWrongPin);

    // Turns over one bit in the last byte. The checksum fits again, and the failure further in
    // cannot be told from a wrong pass phrase.
    body.back() ^= 1;
    EXPECT_TRUE(IsRefused(forge(body), practice::kWrongPin));
}

} // namespace
