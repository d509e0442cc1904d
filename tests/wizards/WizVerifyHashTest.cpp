/*
 * Checks the page that shows the hash of a bank key for the user to confirm, and what its Next
 * does. The tests set the bank's two keys through references into the fake medium. Next activates
 * the pending ones, signature before ciphering, and the user's keys are generated right after.
 */
#include "online/KeyHash.h"
#include "res/ids/NewContactKeys.h"
#include "tests/wizards/WizardRun.h"

namespace {

constexpr const char* kPending = FakeMedium::kPendingStatus;

struct WizVerifyHash : testing::Test, WizardRun {
    FakeMedium::Key& signature = medium->keys[KeyId::BankSignature];
    FakeMedium::Key& ciphering = medium->keys[KeyId::BankCiphering];
};

std::string ShownHashOf(std::string_view modulus)
{
    constexpr size_t kLineLength = 29;
    // The one character at index 29 gives way to the line break. With two digits a byte and a
    // blank between, ten bytes fill 0 to 28.
    return HexBytes(PublicKeyHash(modulus)).replace(kLineLength, 1, "\r\n");
}

TEST_F(WizVerifyHash, ShowsTheKeyThatNextWillActivateAlsoAfterTheKeysHaveChanged)
{
    ciphering = {.status = kPending, .modulus = "C1"};
    User user = StartOn(IDD_WIZ_BANK_KEYS);
    user.Click(IDHELP);
    user.Click(IDC_BANK_KEYS_KEEP);
    user.Next();
    EXPECT_EQ(user.Text(IDC_VERIFY_HASH), ShownHashOf("C1"));
    user.Click(IDHELP);

    user.Back();
    // A pending signature key takes the ciphering key's place on the page, so the keys must be
    // read anew at each showing.
    signature = {.status = kPending, .modulus = "A2"};
    user.Next();
    EXPECT_EQ(user.Text(IDC_VERIFY_HASH), ShownHashOf("A2"));
    EXPECT_THAT(medium->journal, IsEmpty());

    user.Next();
    EXPECT_THAT(medium->journal,
                ElementsAre("ActivateKey 145", "ActivateKey 150", "GenerateKey 129", "GenerateKey 134"));
    user.Back();
    user.SeesPage(IDD_WIZ_VERIFY_HASH);
    user.Click(IDCANCEL);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Bankschlüssel.htm", "Bankschlüssel_bestätigen.htm"));
}

TEST_F(WizVerifyHash, ActivatesALoneCipheringKeyAlone)
{
    ciphering.status = kPending;
    User user = StartOn(IDD_WIZ_VERIFY_HASH);
    user.Next();
    user.Click(IDCANCEL);
    EXPECT_THAT(medium->journal, ElementsAre("ActivateKey 150", "GenerateKey 129", "GenerateKey 134"));
}

TEST_F(WizVerifyHash, EndsTheWizardWithoutACipheringKey)
{
    signature.status = kPending;
    User user = StartOn(IDD_WIZ_VERIFY_HASH);
    // Comes up without a Next, and the pending signature key is not activated.
    user.Answer(IDS_BANK_KEYS_FAULTY, IDOK, MB_ICONERROR);
    user.IsDone();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_THAT(medium->journal, IsEmpty());
}

} // namespace
