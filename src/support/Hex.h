#pragma once

#include "support/Bytes.h"

/// Two upper-case digits for each byte, with nothing between or after them. `text` must have the room.
void BytesToHex(ByteView bytes, std::span<char> text) noexcept;
[[nodiscard]] std::string BytesToHex(ByteView bytes);

/// Whether the text is one or more pairs of hex digits.
[[nodiscard]] bool IsHex(std::string_view text) noexcept;

/// 0 to 15, for letters of either case. What is not a digit counts as 0.
[[nodiscard]] uint8_t HexDigitValue(char digit) noexcept;

/// Reads a number into the whole buffer, with zeros to its left. A number too long loses its end, and an
/// odd last digit is not read. A null text is zero.
void HexToBytes(const char* text, std::span<uint8_t> buffer) noexcept;
void HexToBytesW(const wchar_t* text, std::span<uint8_t> buffer) noexcept;
[[nodiscard]] Bytes HexToBytes(std::string_view text, size_t size);

/// One byte for each pair of digits, leading zeros included.
[[nodiscard]] Bytes HexToBytes(std::string_view text);
