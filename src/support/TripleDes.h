// Triple-DES (NIST SP 800-67) with cipher block chaining.
#pragma once

#include "support/Bytes.h"
#include "support/Des.h"

inline constexpr size_t kDesBlockSize = 8;

/// K1 and K2, used as K1, K2, K1.
using TripleDesKey = std::span<const uint8_t, 16>;
using TripleDesIv = std::span<const uint8_t, kDesBlockSize>;

/// The padding always adds something: a whole block when there is no room in the last one.
[[nodiscard]] constexpr size_t TripleDesEncryptedSize(size_t plainSize) noexcept
{
    return (plainSize / kDesBlockSize + 1) * kDesBlockSize;
}

/// Pads as ANSI X9.23 does and encrypts with an IV of zeros. `output` must have TripleDesEncryptedSize bytes.
void TripleDesEncrypt(TripleDesKey key, ByteView input, std::span<uint8_t> output) noexcept;
[[nodiscard]] Bytes TripleDesEncrypt(TripleDesKey key, ByteView input);

/// Decrypts in place, padding included, and tells whether the padding is good. `plainSize` is the length
/// without it, or a guess at that when it is bad. A buffer that is empty or not whole blocks is left as it
/// is, and has no plain text.
bool TripleDesDecrypt(TripleDesKey key, std::span<uint8_t> buffer, size_t& plainSize) noexcept;
bool TripleDesDecryptWithIv(TripleDesKey key, std::span<uint8_t> buffer, size_t& plainSize,
                            TripleDesIv iv) noexcept;

/// A chain of blocks without padding. It holds the key, so its owner wipes it.
struct TripleDesCbcContext {
    std::array<DesKeySchedule, 3> schedules;
    uint64_t chainingValue;
    uint64_t startingIv;
    CipherDirection direction;
};

enum class CbcResult { Done = 0, NotWholeBlocks = 1030 };

/// `key` is K1, K2 and K3.
void TripleDesCbcInit(TripleDesCbcContext& context, std::span<const uint8_t, 24> key, TripleDesIv iv,
                      CipherDirection direction) noexcept;

/// Continues the chain. `output` must be as long as `input`, and may be the same buffer.
CbcResult TripleDesCbcProcess(TripleDesCbcContext& context, std::span<uint8_t> output,
                              ByteView input) noexcept;
