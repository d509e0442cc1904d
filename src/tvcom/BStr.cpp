/*
 * Implements a BSTR owner that grows by building a new string and moving it in, so a failed
 * allocation leaves the old text intact.
 */
#include "tvcom/BStr.h"

#include "tvcom/ErrorHandling.h"
#include "tvcom/Strings.h"

#include <algorithm>

namespace tvCOM {

BStr::BStr(const BStr& other) : text_(CopyByteBstr(other.Get())) {}

// The argument is already a copy or a moved value, so nothing here can fail, and self-assignment
// is harmless.
BStr& BStr::operator=(BStr other) noexcept
{
    text_.swap(other.text_);
    return *this;
}

BStr& BStr::operator+=(const char* text)
{
    if (const std::string_view tail = text; !tail.empty()) {
        const UINT oldLength = Length();
        Resize(oldLength + static_cast<UINT>(tail.size()));
        std::transform(tail.begin(), tail.end(), Get() + oldLength, Widen);
    }
    return *this;
}

int BStr::CompareNoCase(const BStr& other) const noexcept
{
    // Empty texts may be null, which must not reach _wcsicmp.
    if (Length() == 0)
        return other.Length() == 0 ? 0 : -1;
    return other.Length() == 0 ? 1 : _wcsicmp(Get(), other.Get());
}

void BStr::Allocate(UINT length)
{
    // Length 0 yields null by intent; only a null for a nonzero length means failure.
    text_.reset(length != 0 ? SysAllocStringLen(nullptr, length) : nullptr);
    if (length != 0 && !text_)
        ThrowException(E_OUTOFMEMORY);
}

void BStr::Resize(UINT length)
{
    BStr resized;
    resized.Allocate(length);
    std::copy_n(Get(), std::min(length, Length()), resized.Get());
    *this = std::move(resized);
}

} // namespace tvCOM
