#include "tvcom/Strings.h"

#include "tvcom/ErrorHandling.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace tvCOM {

namespace {

template <class Character>
UINT LengthOf(const Character* text, UINT count) noexcept
{
    if (!text)
        return 0;
    return count != 0 ? count : static_cast<UINT>(std::char_traits<Character>::length(text));
}

} // namespace

BSTR WidenToBstr(const char* text, UINT count) noexcept
{
    const UINT length = LengthOf(text, count);
    BSTR wide = length != 0 ? SysAllocStringLen(nullptr, length) : nullptr;
    if (wide)
        std::transform(text, text + length, wide, Widen);
    return wide;
}

BSTR BytesToBstr(const char* bytes, UINT count) noexcept
{
    const UINT length = LengthOf(bytes, count);
    return length != 0 ? SysAllocStringByteLen(bytes, length) : nullptr;
}

BSTR NarrowToByteBstr(const wchar_t* text, UINT count) noexcept
{
    const UINT length = LengthOf(text, count);
    BSTR bytes = length != 0 ? SysAllocStringByteLen(nullptr, length) : nullptr;
    if (bytes)
        std::transform(text, text + length, reinterpret_cast<char*>(bytes), Narrow);
    return bytes;
}

BSTR WideToBstr(const wchar_t* text, UINT count) noexcept
{
    return count != 0 ? SysAllocStringLen(text, count) : SysAllocString(text);
}

BSTR CopyByteBstr(BSTR text)
{
    if (!text)
        return nullptr;

    BSTR copy = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
    if (!copy)
        ThrowException(E_OUTOFMEMORY);
    return copy;
}

void BstrToBuffer(BSTR text, char* buffer, UINT size) noexcept
{
    const UINT length = SysStringLen(text);
    const bool fits = size == 0 || length < size;
    char* end = std::transform(text, text + (fits ? length : size), buffer, Narrow);
    if (fits)
        *end = '\0';
}

std::ostream& WriteBstr(std::ostream& stream, BSTR text)
{
    for (const wchar_t character : std::wstring_view(text, SysStringLen(text)))
        stream.put(Narrow(character));
    return stream;
}

LPOLESTR CoTaskMemStrDup(const wchar_t* text)
{
    const size_t size = std::char_traits<wchar_t>::length(text) + 1;
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(size * sizeof(wchar_t)));
    if (!copy)
        ThrowException(E_OUTOFMEMORY);
    std::copy_n(text, size, copy);
    return copy;
}

} // namespace tvCOM
