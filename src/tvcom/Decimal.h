#pragma once

#include "tvcom/GermanNumber.h"

namespace tvCOM {

/// A number of up to 28 decimal digits, held as a VARIANT of type VT_DECIMAL.
class Decimal {
public:
    /// From German text; see ParseGermanNumber.
    explicit Decimal(const BStr& text = {}) : value_(ParseGermanNumber(text, kMaxDigits)) {}

    [[nodiscard]] const VARIANT& Value() const noexcept { return value_; }
    [[nodiscard]] BStr ToGermanText() const { return FormatGermanNumber(value_.decVal); }

private:
    static constexpr int kMaxDigits = 28;

    VARIANT value_;
};

} // namespace tvCOM
