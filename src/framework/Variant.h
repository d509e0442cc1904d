#pragma once

#include "framework/Win32.h"

#include <string>

/// Owns a VARIANT. Numbers and texts convert to it, so that they can stand where one is expected.
class Variant {
public:
    Variant() = default;
    Variant(int number) noexcept;
    Variant(const char* text);
    Variant(const std::string& text);
    Variant(Variant&& other) noexcept : value_(other.release()) {}
    ~Variant() { VariantClear(&value_); }

    Variant& operator=(Variant&& other) noexcept;

    [[nodiscard]] const VARIANT& get() const noexcept { return value_; }
    [[nodiscard]] VARIANT* put() noexcept;
    [[nodiscard]] VARIANT release() noexcept;

    [[nodiscard]] bool IsEmpty() const noexcept { return value_.vt == VT_EMPTY; }
    [[nodiscard]] bool IsText() const noexcept { return value_.vt == VT_BSTR; }
    [[nodiscard]] bool IsInteger() const noexcept { return value_.vt == VT_I4 || value_.vt == VT_I2; }

    /// Both throw `_com_error` when Automation has no such conversion. No value gives "" and 0.
    [[nodiscard]] std::string ToText() const;
    [[nodiscard]] int ToInteger() const;

private:
    [[nodiscard]] Variant ChangeType(VARTYPE type) const;

    VARIANT value_{};
};
