#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The characters of a text as bytes, valid while the text is.
[[nodiscard]] inline ByteView AsBytes(std::string_view text) noexcept
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

[[nodiscard]] inline std::string AsText(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}
