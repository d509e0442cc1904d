#include "support/TripleDes.h"

#include "support/Wipe.h"

#include <algorithm>
#include <utility>

namespace {

using Block = std::array<uint8_t, kDesBlockSize>;

constexpr Block kZeroIv{};

uint64_t ReadBlock(ByteView bytes, size_t offset = 0) noexcept
{
    uint64_t block = 0;
    for (const uint8_t byte : bytes.subspan(offset, kDesBlockSize))
        block = block << 8 | byte;
    return block;
}

void WriteBlock(std::span<uint8_t> bytes, size_t offset, uint64_t block) noexcept
{
    for (size_t i = kDesBlockSize; i-- > 0; block >>= 8)
        bytes[offset + i] = static_cast<uint8_t>(block);
}

uint64_t RunStages(const TripleDesCbcContext& context, uint64_t block) noexcept
{
    for (const DesKeySchedule& schedule : context.schedules)
        block = DesProcessBlock(schedule, block);
    return block;
}

void InitWithTwoKeys(TripleDesCbcContext& context, TripleDesKey key, TripleDesIv iv,
                     CipherDirection direction) noexcept
{
    std::array<uint8_t, 24> threeKeys{};
    for (size_t i = 0; i < threeKeys.size(); ++i)
        threeKeys[i] = key[i % key.size()];
    TripleDesCbcInit(context, threeKeys, iv, direction);
    Wipe(threeKeys);
}

struct Padding {
    size_t size;
    bool good;
};

/// The last byte counts the padding: in bytes, or in bits when its top bit is set.
Padding ReadPadding(uint8_t lastByte) noexcept
{
    const bool countsBits = (lastByte & 0x80) != 0;
    const size_t count = lastByte & 0x7F;
    const size_t size = countsBits ? count / 8 : count;
    if (size == 0 || size > kDesBlockSize)
        return {kDesBlockSize, false};
    return {size, !countsBits || count % 8 == 0};
}

} // namespace

void TripleDesEncrypt(TripleDesKey key, ByteView input, std::span<uint8_t> output) noexcept
{
    const ByteView rest = input.last(input.size() % kDesBlockSize);
    const ByteView wholeBlocks = input.first(input.size() - rest.size());
    Block last{};
    std::copy(rest.begin(), rest.end(), last.begin());
    last.back() = static_cast<uint8_t>(kDesBlockSize - rest.size());

    TripleDesCbcContext context{};
    InitWithTwoKeys(context, key, kZeroIv, CipherDirection::Encrypt);
    TripleDesCbcProcess(context, output, wholeBlocks);
    TripleDesCbcProcess(context, output.subspan(wholeBlocks.size()), last);
    Wipe(context, last);
}

Bytes TripleDesEncrypt(TripleDesKey key, ByteView input)
{
    Bytes output(TripleDesEncryptedSize(input.size()));
    TripleDesEncrypt(key, input, output);
    return output;
}

bool TripleDesDecrypt(TripleDesKey key, std::span<uint8_t> buffer, size_t& plainSize) noexcept
{
    return TripleDesDecryptWithIv(key, buffer, plainSize, kZeroIv);
}

bool TripleDesDecryptWithIv(TripleDesKey key, std::span<uint8_t> buffer, size_t& plainSize,
                            TripleDesIv iv) noexcept
{
    plainSize = 0;
    if (buffer.empty() || buffer.size() % kDesBlockSize != 0)
        return false;

    TripleDesCbcContext context{};
    InitWithTwoKeys(context, key, iv, CipherDirection::Decrypt);
    TripleDesCbcProcess(context, buffer, buffer);
    Wipe(context);

    const Padding padding = ReadPadding(buffer.back());
    plainSize = buffer.size() - padding.size;
    return padding.good;
}

void TripleDesCbcInit(TripleDesCbcContext& context, std::span<const uint8_t, 24> key, TripleDesIv iv,
                      CipherDirection direction) noexcept
{
    context.direction = direction;
    context.chainingValue = context.startingIv = ReadBlock(iv);

    const bool encrypts = direction == CipherDirection::Encrypt;
    const CipherDirection opposite = encrypts ? CipherDirection::Decrypt : CipherDirection::Encrypt;
    DesPrepareKey(context.schedules[0], ReadBlock(key, encrypts ? 0 : 16), direction);
    DesPrepareKey(context.schedules[1], ReadBlock(key, 8), opposite);
    DesPrepareKey(context.schedules[2], ReadBlock(key, encrypts ? 16 : 0), direction);
}

CbcResult TripleDesCbcProcess(TripleDesCbcContext& context, std::span<uint8_t> output,
                              ByteView input) noexcept
{
    if (input.size() % kDesBlockSize != 0)
        return CbcResult::NotWholeBlocks;

    uint64_t in = 0;
    uint64_t out = 0;
    for (size_t offset = 0; offset < input.size(); offset += kDesBlockSize) {
        in = ReadBlock(input, offset);
        if (context.direction == CipherDirection::Encrypt)
            out = context.chainingValue = RunStages(context, in ^ context.chainingValue);
        else
            out = RunStages(context, in) ^ std::exchange(context.chainingValue, in);
        WriteBlock(output, offset, out);
    }
    Wipe(in, out);
    return CbcResult::Done;
}
