#pragma once

#include "framework/Handles.h"

#include <string>
#include <string_view>

/// Owns a BSTR. A null one and one of length 0 are both the empty text.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view text);
    explicit Bstr(std::wstring_view text);

    [[nodiscard]] BSTR get() const noexcept { return text_.get(); }
    [[nodiscard]] BSTR* put() noexcept { return text_.put(); }
    [[nodiscard]] BSTR release() noexcept { return text_.release(); }

    [[nodiscard]] std::string ToText() const;

private:
    static void Free(BSTR text) noexcept { SysFreeString(text); }

    UniqueHandle<BSTR, Free> text_;
};

/// The 8-bit text of a BSTR that somebody else owns.
[[nodiscard]] std::string BstrToText(BSTR text);
