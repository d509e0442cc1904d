#include "support/Ripemd160.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kLengthSize = 8;
constexpr size_t kRounds = 5;

using State = std::array<uint32_t, 5>;
using Words = std::array<uint32_t, 16>;
using WordOrder = std::array<uint8_t, 16>;

constexpr State kInitialState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

/// Turns one round's order of the message words into the next round's.
constexpr WordOrder kRho{7, 4, 13, 1, 10, 6, 15, 3, 12, 0, 9, 5, 2, 14, 11, 8};

/// By round and message word, for both lines.
constexpr uint8_t kShifts[kRounds][16] = {
    {11, 14, 15, 12, 5, 8, 7, 9, 11, 13, 14, 15, 6, 7, 9, 8},
    {12, 13, 11, 15, 6, 9, 9, 7, 12, 15, 11, 13, 7, 8, 7, 7},
    {13, 15, 14, 11, 7, 7, 6, 8, 13, 14, 13, 12, 5, 5, 6, 9},
    {14, 11, 12, 14, 8, 6, 5, 5, 15, 12, 15, 14, 9, 9, 8, 6},
    {15, 12, 13, 13, 9, 5, 8, 6, 14, 11, 12, 11, 8, 6, 5, 5},
};

/// Every block runs through two lines that differ in nothing but this.
struct Line {
    WordOrder firstOrder;
    std::array<uint8_t, kRounds> functions;
    std::array<uint32_t, kRounds> constants;
};

constexpr Line kLeftLine{
    .firstOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    .functions = {1, 2, 3, 4, 5},
    .constants = {0x00000000, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xA953FD4E},
};

constexpr Line kRightLine{
    .firstOrder = {5, 14, 7, 0, 9, 2, 11, 4, 13, 6, 15, 8, 1, 10, 3, 12},
    .functions = {5, 4, 3, 2, 1},
    .constants = {0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x7A6D76E9, 0x00000000},
};

uint32_t Mix(int function, uint32_t x, uint32_t y, uint32_t z) noexcept
{
    switch (function) {
    case 1:
        return x ^ y ^ z;
    case 2:
        return (x & y) | (~x & z);
    case 3:
        return (x | ~y) ^ z;
    case 4:
        return (x & z) | (y & ~z);
    default:
        return x ^ (y | ~z);
    }
}

State RunLine(const Line& line, State state, const Words& words) noexcept
{
    WordOrder order = line.firstOrder;
    for (size_t round = 0; round < kRounds; ++round) {
        for (uint8_t& word : order) {
            const auto [a, b, c, d, e] = state;
            const uint32_t sum =
                a + Mix(line.functions[round], b, c, d) + words[word] + line.constants[round];
            state = {e, std::rotl(sum, kShifts[round][word]) + e, b, std::rotl(c, 10), d};
            word = kRho[word];
        }
    }
    return state;
}

void Compress(State& state, std::span<const uint8_t, kBlockSize> block) noexcept
{
    Words words{};
    for (size_t i = 0; i < kBlockSize; ++i)
        words[i / 4] |= uint32_t{block[i]} << (8 * (i % 4));

    const State before = state;
    const State left = RunLine(kLeftLine, before, words);
    const State right = RunLine(kRightLine, before, words);
    for (size_t i = 0; i < state.size(); ++i)
        state[i] = before[(i + 1) % 5] + left[(i + 2) % 5] + right[(i + 3) % 5];
}

} // namespace

Ripemd160Digest Ripemd160(ByteView data) noexcept
{
    const uint64_t bitCount = uint64_t{data.size()} * 8;
    State state = kInitialState;
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize))
        Compress(state, data.first<kBlockSize>());

    std::array<uint8_t, kBlockSize> last{};
    *std::copy(data.begin(), data.end(), last.begin()) = 0x80;
    if (data.size() >= kBlockSize - kLengthSize) {
        Compress(state, last);
        last = {};
    }
    for (size_t i = 0; i < kLengthSize; ++i)
        last[kBlockSize - kLengthSize + i] = static_cast<uint8_t>(bitCount >> (8 * i));
    Compress(state, last);

    Ripemd160Digest digest{};
    for (size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}
