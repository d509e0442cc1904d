// The DES block cipher (FIPS 46-3). Its key is too short to be used alone: see TripleDes.h.
#pragma once

#include <array>
#include <cstdint>

enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

/// The round keys, in the order in which one direction uses them.
using DesKeySchedule = std::array<uint64_t, 16>;

/// The first byte of a key or block is the most significant one. The key's parity bits are ignored.
void DesPrepareKey(DesKeySchedule& schedule, uint64_t key, CipherDirection direction) noexcept;
[[nodiscard]] uint64_t DesProcessBlock(const DesKeySchedule& schedule, uint64_t block) noexcept;
