#include "res/ids/NewContactKeys.h"
#include "tests/harness/BankFiles.h"
#include "tests/wizards/KeyExchangeRun.h"

namespace {

constexpr const char* kPending = FakeMedium::kPendingStatus;

struct WizBankKeys : testing::Test, KeyExchangeRun {
    void Import(User& user, const std::string& content)
    {
        user.Click(IDC_BANK_KEYS_IMPORT);
        user.Type(IDC_BANK_KEYS_PATH, TheSandbox().WriteFile("bank.pkd", content));
        user.Next();
    }

    void DeliverKey(const std::string& modulus)
    {
        bank.parameters->properties["BankCipheringKey"] = modulus;
        medium->keys[KeyId::BankCiphering] = {.status = kPending, .modulus = modulus};
    }
};

TEST_F(WizBankKeys, OffersToKeepOnlyKeysThatAreOfUse)
{
    const struct {
        const char* profile;
        const char* status;
        bool canKeep;
        UINT chosen;
    } cases[] = {
        {"1", "8", false, IDC_BANK_KEYS_ONLINE},     {"2", "16", true, IDC_BANK_KEYS_KEEP},
        {"2", kPending, true, IDC_BANK_KEYS_ONLINE}, {"2", "", true, IDC_BANK_KEYS_ONLINE},
        {"3", "16", false, IDC_BANK_KEYS_ONLINE},    {"5", "16", false, IDC_BANK_KEYS_ONLINE},
    };
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties = {{"SecurityProcedureCode", "RDH"},
                                  {"SecurityProcedureVersion", example.profile}};
        run.medium->keys[KeyId::BankCiphering].status = example.status;

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        EXPECT_EQ(user.CanUse(IDC_BANK_KEYS_KEEP), example.canKeep) << example.profile << example.status;
        EXPECT_TRUE(user.IsChecked(example.chosen)) << example.profile << example.status;
        user.Click(IDCANCEL);
    }
}

TEST_F(WizBankKeys, AsksForAComparisonUnlessTheKeysAreActiveOrTheMediumKnowsTheirHash)
{
    const struct {
        const char* signature;
        const char* ciphering;
        const char* bankHash;
        int next;
    } cases[] = {
        {"16", "16", "", IDD_WIZ_USER_KEYS},          {"", "16", "", IDD_WIZ_USER_KEYS},
        {kPending, "16", "", IDD_WIZ_VERIFY_HASH},    {"8", kPending, "AB12", IDD_WIZ_USER_KEYS},
        {"8", kPending, "ab12", IDD_WIZ_VERIFY_HASH}, {"16", "", "AB12", IDD_WIZ_BANK_KEYS},
    };
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties = {{"BankHash", example.bankHash}, {"CurrentBankKeyHash", "AB12"}};
        run.medium->keys[KeyId::BankSignature].status = example.signature;
        run.medium->keys[KeyId::BankCiphering].status = example.ciphering;

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        user.Click(IDC_BANK_KEYS_KEEP);
        user.Next();
        EXPECT_EQ(user.Page(), example.next) << example.signature << ',' << example.ciphering;
        user.Click(IDCANCEL);
    }
}

TEST_F(WizBankKeys, StaysUntilTheBankHasSentItsKeys)
{
    state.USEBLZ = "11100000";
    bank.answers = {Refusal()};
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_BANK_KEYS);

    bank.failures["PutHBCIVersion"] = E_FAIL;
    user.Next();
    user.Answer(kFakeFailure);
    bank.failures.clear();
    medium->journal.clear();

    bank.bankUserId = "B7";
    bank.whenSent = [&](const std::string&) { DeliverKey("C1"); };
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_VERIFY_HASH);
    user.Click(IDCANCEL);

    EXPECT_THAT(state.PageHistory, ElementsAre(IDD_WIZ_BANK_KEYS));
    EXPECT_THAT(medium->journal, ElementsAre("ResetBankKey 145", "ResetBankKey 150", "Put BankUserID=B7"));
    EXPECT_EQ(state.BankUserID, "B7");
    EXPECT_EQ(banking->customer.GetProperty(prop::kUserID), "anna");
    EXPECT_EQ(banking->customer.GetProperty(prop::kUSEBLZ), "11100000");
}

TEST_F(WizBankKeys, FallsBackFromRdh5ToRdh3WhenTheBankHasNoKeyForIt)
{
    UseProfile("5");
    bank.whenSent = [&](const std::string&) {
        if (medium->properties["SecurityProcedureVersion"] == "3")
            DeliverKey("C3");
    };
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_VERIFY_HASH);
    user.Click(IDCANCEL);

    EXPECT_THAT(bank.journal, ElementsAre("PutHBCIVersion 220", "Open 8,K1", "Close", "Open 8,K1", "Close"));
    EXPECT_EQ(state.BankKeys[prop::kBankCipheringKey], "C3");
}

TEST_F(WizBankKeys, KeepsRdh5WhenTheBankHasAKeyForItAndForgetsThatKeyOnAnImport)
{
    UseProfile("5");
    bank.whenSent = [&](const std::string&) { DeliverKey("C5"); };
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Next();
    CloseOnlineWindow(user);
    EXPECT_EQ(medium->properties["SecurityProcedureVersion"], "5");

    user.Back();
    Import(user, BankKeySegment("V"));
    user.SeesPage(IDD_WIZ_USER_KEYS);
    user.Click(IDCANCEL);
    EXPECT_THAT(state.BankKeys, IsEmpty());
}

TEST_F(WizBankKeys, ImportsAndActivatesTheKeysOfAFile)
{
    SetStatus({KeyId::UserSignature, KeyId::UserCiphering}, kPending);
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Click(IDC_BANK_KEYS_IMPORT);
    user.Type(IDC_BANK_KEYS_PATH, "  ");
    EXPECT_FALSE(user.CanUse(kWizardNext));
    user.Click(IDC_BANK_KEYS_BROWSE);
    user.ChooseFile(TheSandbox().WriteFile("bank.pkd", BankKeySegment("S", "A1'B") + BankKeySegment("V")));
    user.Next();
    user.SeesPage(IDD_WIZ_USER_KEYS);
    user.Click(IDCANCEL);

    EXPECT_THAT(medium->journal, ElementsAre("StoreKey 150", "StoreKey 145", "ActivateKey 150",
                                             "ActivateKey 145", "Put BankUserID=BANK"));
    const FakeMedium::Key& key = medium->keys[KeyId::BankSignature];
    EXPECT_THAT((std::vector{key.number, key.version, key.modulus}), ElementsAre("3", "4", "41312742"));
}

TEST_F(WizBankKeys, LeavesNoKeyOfAFileThatTheMediumRefuses)
{
    const struct {
        const char* refused;
        std::vector<std::string> journal;
        bool keepsSignatureKey;
    } cases[] = {
        {"StoreKey 145", {"StoreKey 150", "ResetBankKey 150"}, true},
        {"ActivateKey 145",
         {"StoreKey 150", "StoreKey 145", "ActivateKey 150", "ResetBankKey 150", "ResetBankKey 145"},
         false},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.refused);
        WizardRun run;
        run.medium->keys[KeyId::BankSignature] = {.status = "16", .modulus = "0A"};
        run.medium->keys[KeyId::BankCiphering] = {.status = "16", .modulus = "0B"};
        run.medium->failures[example.refused] = E_FAIL;

        User user = run.StartOn(IDD_WIZ_BANK_KEYS);
        Import(user, BankKeySegment("S") + BankKeySegment("V"));
        user.Answer(kFakeFailure);
        user.SeesPage(IDD_WIZ_BANK_KEYS);
        EXPECT_EQ(run.medium->journal, example.journal);
        const FakeMedium::Key& signature = run.medium->keys[KeyId::BankSignature];
        if (example.keepsSignatureKey)
            EXPECT_EQ(signature.status + ' ' + signature.modulus, "16 0A");
        else
            EXPECT_EQ(signature.status, "8");
        EXPECT_EQ(run.medium->keys[KeyId::BankCiphering].status, "8");
        EXPECT_EQ(run.state.BankUserID, "");

        // What is left on the medium is no key to go on with.
        user.Click(IDC_BANK_KEYS_KEEP);
        user.Next();
        user.SeesPage(IDD_WIZ_BANK_KEYS);
        user.Click(IDCANCEL);
    }
}

TEST_F(WizBankKeys, StoresNothingOfAFileThatItRefuses)
{
    const std::string s = BankKeySegment("S");
    const std::string v = BankKeySegment("V");
    const std::string refused[] = {
        s,
        v + v,
        s + s + v,
        BankKeySegment("D") + v,
        BankKeySegment("S", "") + v,
        s.substr(0, s.find('@')) + "not hex'" + v,
        "HIISA:1:3" + s.substr(s.find('+')) + v,
        "HKISA:1:2" + s.substr(s.find('+')) + v,
    };
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    for (const std::string& content : refused) {
        Import(user, content);
        user.Answer(IDS_BANK_KEY_FILE_UNREADABLE, IDOK, MB_ICONERROR);
    }

    user.Type(IDC_BANK_KEYS_PATH, TheSandbox().Path("missing.pkd"));
    user.Next();
    user.Answer(IDS_BANK_KEY_FILE_UNREADABLE, IDOK, MB_ICONEXCLAMATION);
    user.Click(IDCANCEL);
    EXPECT_THAT(medium->journal, IsEmpty());
}

} // namespace
