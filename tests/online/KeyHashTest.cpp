/*
 * Checks the hash of a public key against fixed values, and which of the bank's keys on a medium
 * is hashed.
 */
#include "online/KeyHash.h"

#include "support/Hex.h"
#include "tests/harness/Harness.h"
#include "tests/online/SampleModulus.h"

namespace {

TEST(KeyHash, PadsExponentAndModulusToTheLengthOfTheTextButAtLeast1024Bits)
{
    const auto hash = [](const std::string& modulus) { return BytesToHex(PublicKeyHash(modulus)); };
    EXPECT_EQ(hash(SampleModulus(768)), kHashOf768);
    EXPECT_EQ(hash(SampleModulus(1024)), kHashOf1024);
    EXPECT_EQ(hash(SampleModulus(2048)), kHashOf2048);
    // A leading zero byte makes 97 bytes of 96, still padded to 128, so the hash stays. With 2048
    // bits it makes 257 of 256, and the longer padding changes the hash.
    EXPECT_EQ(hash("00" + SampleModulus(768)), kHashOf768);
    EXPECT_EQ(hash("00" + SampleModulus(2048)), "50010DA67F5F3B075D918B542671BC45622F4A2C");
}

TEST(KeyHash, PrefersTheBanksSignatureKeyButNeedsItsCipheringKey)
{
    const auto medium = Make<FakeMedium>();
    const auto hash = [&](const char* signatureStatus, const char* cipheringStatus) {
        // The lengths differ so that the hash tells which key was taken.
        medium->keys[KeyId::BankSignature] = {.status = signatureStatus, .modulus = SampleModulus(768)};
        medium->keys[KeyId::BankCiphering] = {.status = cipheringStatus, .modulus = SampleModulus(1024)};
        return GetCurrentBankKeyHash(medium->Wrapped());
    };
    // When the medium offers no hash of its own, one is computed from the keys.
    medium->failures["Get CurrentBankKeyHash"] = E_NOTIMPL;
    EXPECT_EQ(hash("8", "8"), "");
    EXPECT_EQ(hash("16", "8"), "");
    EXPECT_EQ(hash("8", "12"), kHashOf1024);
    EXPECT_EQ(hash("", "16"), kHashOf768);

    medium->failures.clear();
    medium->properties["CurrentBankKeyHash"] = "ABCD";
    EXPECT_EQ(hash("16", "16"), "ABCD");
}

} // namespace
