// RIPEMD-160 (ISO/IEC 10118-3), the hash by which users and banks compare public keys.
#pragma once

#include "support/Bytes.h"

#include <array>

using Ripemd160Digest = std::array<uint8_t, 20>;

[[nodiscard]] Ripemd160Digest Ripemd160(ByteView data) noexcept;
