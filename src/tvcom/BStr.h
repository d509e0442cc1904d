#pragma once

#include "tvcom/Owners.h"

#include <string_view>

namespace tvCOM {

/// Owns a BSTR; null is the empty text. Whatever needs memory throws an Exception when there is none.
/// 8-bit texts are widened without a code page, and must not be null.
class BStr {
public:
    BStr() = default;
    explicit BStr(const char* text) { *this += text; }
    /// Takes over a BSTR that a call has handed out.
    explicit BStr(UniqueBstr text) noexcept : text_(std::move(text)) {}
    BStr(const BStr& other);
    BStr(BStr&& other) noexcept = default;

    BStr& operator=(BStr other) noexcept;
    BStr& operator+=(const char* text);

    [[nodiscard]] BSTR Get() const noexcept { return text_.get(); }
    [[nodiscard]] UINT Length() const noexcept { return SysStringLen(Get()); }
    [[nodiscard]] std::wstring_view View() const noexcept { return {Get(), Length()}; }

    /// Negative, 0 or positive. The empty text comes first.
    [[nodiscard]] int CompareNoCase(const BStr& other) const noexcept;

    void Free() noexcept { text_.reset(); }
    /// The characters are not initialised.
    void Allocate(UINT length);
    /// Keeps as much of the text as fits; characters that are added are not initialised.
    void Resize(UINT length);

private:
    UniqueBstr text_;
};

} // namespace tvCOM
