// Copies of texts in the memory that COM passes around. The caller frees what is returned.
//
// No code page is involved: widening gives a character a high byte of zero, and narrowing drops the high
// byte. A count of 0 means "up to the terminator".
#pragma once

#include "tvcom/Owners.h"

#include <iosfwd>

namespace tvCOM {

[[nodiscard]] constexpr wchar_t Widen(char character) noexcept
{
    return static_cast<unsigned char>(character);
}

[[nodiscard]] constexpr char Narrow(wchar_t character) noexcept
{
    return static_cast<char>(character);
}

/// Null for an empty text, and when there is no memory.
[[nodiscard]] BSTR WidenToBstr(const char* text, UINT count = 0) noexcept;

/// A BSTR that holds bytes, not characters. Null for an empty text.
[[nodiscard]] BSTR BytesToBstr(const char* bytes, UINT count = 0) noexcept;
[[nodiscard]] BSTR NarrowToByteBstr(const wchar_t* text, UINT count = 0) noexcept;

[[nodiscard]] BSTR WideToBstr(const wchar_t* text, UINT count = 0) noexcept;

/// Keeps an odd last byte too. Null for null; throws when there is no memory.
[[nodiscard]] BSTR CopyByteBstr(BSTR text);

/// Writes at most `size` characters, where 0 is no limit. A text that is cut has no terminator.
void BstrToBuffer(BSTR text, char* buffer, UINT size = 0) noexcept;

std::ostream& WriteBstr(std::ostream& stream, BSTR text);

/// In the task allocator's memory; throws when there is none. The text must not be null.
[[nodiscard]] LPOLESTR CoTaskMemStrDup(const wchar_t* text);

} // namespace tvCOM
