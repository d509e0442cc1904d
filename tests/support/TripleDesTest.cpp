/*
 * Compares triple DES with chained blocks against known results, and checks how padding is added,
 * judged and removed. Plain text is encrypted, compared in hexadecimal and decrypted again. The
 * chaining context holds the direction and a value that moves on with each block, so every run
 * needs a new one. Input that is not made of whole blocks must leave buffer and context as they
 * were.
 */
#include "support/TripleDes.h"

#include "support/Hex.h"
#include "tests/harness/Harness.h"

namespace {

template <size_t size>
std::array<uint8_t, size> FromHex(const char* text)
{
    std::array<uint8_t, size> bytes{};
    HexToBytes(text, bytes);
    return bytes;
}

constexpr char kThreeKeys[] = "0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123";
// Has room for only the first 16 of the 24 bytes, which are two of the three keys.
const auto kKey = FromHex<16>(kThreeKeys);
const auto kIv = FromHex<8>("1234567890ABCDEF");

TripleDesCbcContext Chain(const char* keys, TripleDesIv iv, CipherDirection direction)
{
    TripleDesCbcContext context{};
    TripleDesCbcInit(context, FromHex<24>(keys), iv, direction);
    return context;
}

TEST(TripleDes, GivesTheKnownCipherTextsAndTakesThemBack)
{
    const struct {
        const char* source;
        // Each key has 16 digits. The lowest bit of a key byte is parity and does not count, so
        // 0123 and 0022 begin the same key. If all three keys are equal, the first encryption and
        // the decryption after it cancel, which leaves single DES.
        const char* keys;
        const char* iv;
        std::string plain;
        // With chaining, the last block depends on all blocks before it, so the final digits speak
        // for the whole text.
        const char* end;
    } cases[] = {
        {"SP 800-67", kThreeKeys, "", "The qufc", "A826FD8CE53B855F"},
        {"SP 800-67, other parity bits", "0022446688AACCEE22446688AACCEE00446688AACCEE0022", "", "k brown ",
         "CCE21C8112256FE6"},
        {"FIPS 81, where equal keys make single DES", "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF",
         "1234567890ABCDEF", "Now is the time for all ", "E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6"},
        {"OpenSSL, long enough to reach every entry of the S-boxes", kThreeKeys, "1234567890ABCDEF",
         std::string(8000, '\0'), "86CE6266C091DFF8"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.source);
        Bytes buffer(example.plain.size());
        auto chain = Chain(example.keys, FromHex<8>(example.iv), CipherDirection::Encrypt);
        EXPECT_EQ(TripleDesCbcProcess(chain, buffer, AsBytes(example.plain)), CbcResult::Done);
        EXPECT_THAT(BytesToHex(buffer), testing::EndsWith(example.end));

        // Encrypting has moved the chaining value on, so decryption starts from a new context. It
        // then works in place, with one buffer as source and target.
        chain = Chain(example.keys, FromHex<8>(example.iv), CipherDirection::Decrypt);
        TripleDesCbcProcess(chain, buffer, buffer);
        EXPECT_EQ(AsText(buffer), example.plain);
    }
}

TEST(TripleDes, PadsWithTwoKeysAsOpenSslConfirms)
{
    const struct {
        std::string plain;
        const char* cipher;
    } cases[] = {
        {"", "192BA0D927EA519E"},
        {"Passwort", "88FD53E98CB8135251487C8D33BBB184"},
        {"Homebanking 1", "BD1FEA60D1122199AE4E646F96F7D08B"},
    };
    size_t size = 0;
    for (const auto& example : cases) {
        Bytes buffer = TripleDesEncrypt(kKey, AsBytes(example.plain));
        EXPECT_EQ(BytesToHex(buffer), example.cipher);
        EXPECT_TRUE(TripleDesDecrypt(kKey, buffer, size));
        // Decryption leaves the buffer at whole blocks and gives the length of the text in size.
        // Padding is added even to full blocks: the 8 letters of Passwort become 16 bytes.
        EXPECT_EQ(AsText(buffer).substr(0, size), example.plain);
    }

    Bytes buffer = HexToBytes("3CD51F1B90933E0915C1A67ABD4B4822");
    EXPECT_TRUE(TripleDesDecryptWithIv(kKey, buffer, size, kIv));
    // Padding stays in the buffer: two zeros and a count of 3 fill the 13 characters up to 16.
    EXPECT_EQ(AsText(buffer), std::string("Homebanking 1\0\0\3", 16));
}

TEST(TripleDes, JudgesThePaddingByItsLastByte)
{
    const struct {
        uint8_t last;
        // Applies to bad padding as well: 0x09 is refused, yet 8 bytes are taken off and size
        // becomes 8.
        size_t removed;
        bool good;
    } cases[] = {
        {0x01, 1, true},  {0x08, 8, true},  {0x90, 2, true},  {0xC0, 8, true},  {0x8B, 1, false},
        {0x00, 8, false}, {0x09, 8, false}, {0x80, 8, false}, {0xC8, 8, false},
    };
    for (const auto& example : cases) {
        Bytes buffer = TripleDesEncrypt(kKey, Bytes(16, example.last));
        // Encrypting 16 bytes adds a block of padding. Cutting it off makes the chosen byte the
        // last one that decryption sees.
        buffer.resize(16);
        size_t size = 0;
        EXPECT_EQ(TripleDesDecrypt(kKey, buffer, size), example.good) << int{example.last};
        EXPECT_EQ(size, 16 - example.removed) << int{example.last};
    }
}

TEST(TripleDes, LeavesAloneWhatIsNotWholeBlocks)
{
    for (const size_t length : {0, 7, 9}) {
        Bytes buffer(length, 1);
        // Starts at a value that no case expects, to show that a refusal sets it to 0.
        size_t size = 99;
        EXPECT_FALSE(TripleDesDecrypt(kKey, buffer, size));
        EXPECT_EQ(size, 0U);
        EXPECT_EQ(buffer, Bytes(length, 1));
    }

    Bytes buffer(9, 1);
    auto chain = Chain(kThreeKeys, kIv, CipherDirection::Encrypt);
    EXPECT_EQ(TripleDesCbcProcess(chain, buffer, buffer), CbcResult::NotWholeBlocks);
    EXPECT_EQ(buffer, Bytes(9, 1));
    EXPECT_EQ(chain.chainingValue, chain.startingIv);
}

} // namespace
