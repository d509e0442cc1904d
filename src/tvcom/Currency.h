#pragma once

#include "tvcom/BStr.h"

#include <compare>
#include <cstdint>
#include <iosfwd>

namespace tvCOM {

/// An amount of money with exactly four decimals, laid out like a CY. Arithmetic truncates toward zero,
/// and throws `std::overflow_error` for a result out of range and for a division by zero.
class Currency {
public:
    /// Ten-thousandths to the unit.
    static constexpr std::int64_t kScale = 10000;

    Currency() = default;
    explicit Currency(CY amount) noexcept : scaled_(amount.int64) {}
    /// Rounds half away from zero.
    explicit Currency(double amount);
    /// The ten-thousandths are added, to negative units too.
    Currency(std::int64_t units, std::uint32_t tenThousandths);
    /// As Automation converts them in the user's locale; `std::invalid_argument` when it cannot.
    explicit Currency(BSTR text);
    explicit Currency(const VARIANT& value);
    /// From German text; see ParseGermanNumber.
    explicit Currency(const BStr& text);

    [[nodiscard]] static Currency FromScaled(std::int64_t tenThousandths) noexcept;
    [[nodiscard]] std::int64_t Scaled() const noexcept { return scaled_; }

    /// Both have the sign of the amount.
    [[nodiscard]] Currency WholePart() const noexcept { return FromScaled(scaled_ / kScale * kScale); }
    [[nodiscard]] Currency FractionPart() const noexcept { return FromScaled(scaled_ % kScale); }

    [[nodiscard]] CY ToCy() const noexcept { return {.int64 = scaled_}; }
    [[nodiscard]] double ToDouble() const noexcept { return static_cast<double>(scaled_) / kScale; }
    [[nodiscard]] VARIANT ToVariant() const noexcept;
    [[nodiscard]] BStr ToGermanText() const;

    auto operator<=>(const Currency&) const = default;

private:
    std::int64_t scaled_ = 0;
};

[[nodiscard]] Currency operator+(Currency left, Currency right);
[[nodiscard]] Currency operator-(Currency left, Currency right);
[[nodiscard]] Currency operator*(Currency left, Currency right);
[[nodiscard]] Currency operator*(Currency amount, std::int32_t factor);
[[nodiscard]] Currency operator*(std::int32_t factor, Currency amount);
/// Overflows whenever 10000 times the dividend is out of range, however small the quotient.
[[nodiscard]] Currency operator/(Currency dividend, Currency divisor);
[[nodiscard]] Currency operator/(Currency dividend, std::int32_t divisor);
/// Has the sign of the dividend.
[[nodiscard]] Currency operator%(Currency dividend, Currency divisor);

/// With a decimal comma and no more decimals than needed: "12", "-0,5".
std::ostream& operator<<(std::ostream& stream, Currency amount);
/// Reads a German amount, up to the first character that is neither a digit nor punctuation. White space
/// is not skipped.
std::istream& operator>>(std::istream& stream, Currency& amount);

} // namespace tvCOM
