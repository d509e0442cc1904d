#include "support/Hex.h"

#include <algorithm>

namespace {

template <class Char>
void ReadNumber(std::basic_string_view<Char> text, std::span<uint8_t> buffer) noexcept
{
    while (text.size() >= 2 && text[0] == '0' && text[1] == '0')
        text.remove_prefix(2);

    std::fill(buffer.begin(), buffer.end(), 0);
    for (uint8_t& byte : buffer.last(std::min(text.size() / 2, buffer.size()))) {
        byte = static_cast<uint8_t>(HexDigitValue(static_cast<char>(text[0])) << 4 |
                                    HexDigitValue(static_cast<char>(text[1])));
        text.remove_prefix(2);
    }
}

} // namespace

void BytesToHex(ByteView bytes, std::span<char> text) noexcept
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
}

std::string BytesToHex(ByteView bytes)
{
    std::string text(2 * bytes.size(), '\0');
    BytesToHex(bytes, text);
    return text;
}

bool IsHex(std::string_view text) noexcept
{
    return !text.empty() && text.size() % 2 == 0 &&
           text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

uint8_t HexDigitValue(char digit) noexcept
{
    if (digit >= '0' && digit <= '9')
        return static_cast<uint8_t>(digit - '0');
    if (digit >= 'a' && digit <= 'f')
        return static_cast<uint8_t>(digit - 'a' + 10);
    if (digit >= 'A' && digit <= 'F')
        return static_cast<uint8_t>(digit - 'A' + 10);
    return 0;
}

void HexToBytes(const char* text, std::span<uint8_t> buffer) noexcept
{
    ReadNumber(std::string_view(text ? text : ""), buffer);
}

void HexToBytesW(const wchar_t* text, std::span<uint8_t> buffer) noexcept
{
    ReadNumber(std::wstring_view(text ? text : L""), buffer);
}

Bytes HexToBytes(std::string_view text, size_t size)
{
    Bytes bytes(size);
    ReadNumber(text, bytes);
    return bytes;
}

Bytes HexToBytes(std::string_view text)
{
    return HexToBytes(text, text.size() / 2);
}
