/*
 * Pins down the conversion between bytes and hex digits, including odd, overlong and invalid
 * input.
 */
#include "support/Hex.h"

#include "framework/Text.h"
#include "tests/harness/Harness.h"

namespace {

TEST(Hex, WritesUpperCasePairsAndNothingMore)
{
    // Two bytes fill four of the five characters; the last # shows that no terminator is written.
    std::string text = "#####";
    BytesToHex(Bytes{0x0A, 0xFF}, text);
    EXPECT_EQ(text, "0AFF#");
}

// Leading zeros are skipped and the rest is set flush with the end. Digits beyond the buffer are
// dropped, as is a single last one: ABC gives 00 AB. An invalid character counts as 0 but is not
// skipped.
TEST(Hex, ReadsANumberIntoTheEndOfTheBuffer)
{
    const struct {
        const char* text;
        Bytes bytes;
    } cases[] = {
        {"09afAF", {0x09, 0xAF, 0xAF}},
        {"ABCD", {0x00, 0x00, 0xAB, 0xCD}},
        {"000000ABCD", {0xAB, 0xCD}},
        {"ABCDEF", {0xAB, 0xCD}},
        {"ABC", {0x00, 0xAB}},
        {"G1ä2", {0x01, 0x02}},
        {"000", {0x00}},
        {nullptr, {0x00, 0x00}},
    };
    for (const auto& example : cases) {
        // The filling shows up in any byte that is left unwritten.
        Bytes narrow(example.bytes.size(), 0xEE);
        Bytes wide = narrow;
        HexToBytes(example.text, narrow);
        HexToBytesW(example.text ? ToWide(example.text).c_str() : nullptr, wide);
        EXPECT_EQ(narrow, example.bytes);
        EXPECT_EQ(wide, example.bytes);
    }
    // Without a buffer the text sets the length, so leading zeros count.
    EXPECT_THAT(HexToBytes("0001"), ElementsAre(0, 1));
}

// The low bytes of U+0130 and U+0141 are the characters 0 and A. Read as 00ABCD without skipping,
// two bytes hold 00 AB; with the zeros skipped it would be AB CD.
TEST(Hex, TakesAWideDigitFromItsLowByteButSkipsOnlyTrueZeros)
{
    Bytes bytes(2);
    HexToBytesW(L"\u0130\u0130\u0141"
                L"BCD",
                bytes);
    EXPECT_THAT(bytes, ElementsAre(0x00, 0xAB));
}

} // namespace
