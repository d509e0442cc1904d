/*
 * Does fixed-point arithmetic on a 64-bit count of ten-thousandths, and converts it from and to
 * doubles, Automation types, German text and streams. Integer operations go through overflow
 * checks that throw, and their results are wrapped by FromScaled. Texts in German form become a
 * DECIMAL first and then a CY, which keeps binary floating point out of the path for up to four
 * decimals.
 */
#include "tvcom/Currency.h"

#include "tvcom/ErrorHandling.h"
#include "tvcom/GermanNumber.h"
#include "tvcom/Strings.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace tvCOM {

// The class can stand in for a CY in memory only while its one member keeps this size and layout.
static_assert(sizeof(Currency) == sizeof(CY) && std::is_standard_layout_v<Currency> &&
              std::is_trivially_copyable_v<Currency>);

namespace {

constexpr std::int64_t kScale = Currency::kScale;
constexpr int kMaxDigits = 16;
constexpr const char* kProductOverflow = "overflow while multiplying two tvCOM::Currency values";

std::int64_t Add(std::int64_t left, std::int64_t right, const char* overflow)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum))
        throw std::overflow_error(overflow);
    return sum;
}

std::int64_t Multiply(std::int64_t left, std::int64_t right, const char* overflow)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(left, right, &product))
        throw std::overflow_error(overflow);
    return product;
}

/// Wine's conversions to CY pass through a double, which falsifies large amounts. So only a number that has
/// to be rounded is left to the platform.
HRESULT DecimalToCy(DECIMAL number, CY& amount) noexcept
{
    // The index is the number of decimals: 12,5 arrives as Lo64 125 with scale 1, so the factor is
    // 1000 and the result 125000. Five or more decimals, or a value beyond 64 bits, go to
    // VarCyFromDec.
    constexpr std::array kFactorByDecimals{10000, 1000, 100, 10, 1};
    if (number.scale >= kFactorByDecimals.size() || number.Hi32 != 0)
        return VarCyFromDec(&number, &amount);

    const int factor = (number.sign == DECIMAL_NEG ? -1 : 1) * kFactorByDecimals[number.scale];
    // The builtin computes as if with unlimited precision before it checks the range, so the
    // unsigned Lo64 and a negative factor combine correctly.
    return __builtin_mul_overflow(number.Lo64, factor, &amount.int64) ? DISP_E_OVERFLOW : S_OK;
}

} // namespace

Currency::Currency(double amount)
{
    const double scaled = std::round(amount * kScale);
    // The upper bound is excluded because 2^63 is a double but one more than the largest integer,
    // while -2^63 fits. NaN fails both comparisons and needs its own test; the cast would be
    // undefined for these values.
    if (std::isnan(scaled) || scaled < -0x1p63 || scaled >= 0x1p63)
        throw std::overflow_error("while constructing a tvCOM::Currency from double");
    scaled_ = static_cast<std::int64_t>(scaled);
}

Currency::Currency(std::int64_t units, std::uint32_t tenThousandths)
{
    const char* overflow = "while constructing a tvCOM:Currency from LONGLONG and int";
    // Units -1 with 5000 ten-thousandths give -10000 + 5000 = -5000, which is -0.5 and not -1.5.
    scaled_ = Add(Multiply(units, kScale, overflow), tenThousandths, overflow);
}

Currency::Currency(BSTR text)
{
    // Null is refused here, whereas the constructor from a BStr takes an empty text as 0.
    CY amount{};
    if (!text || FAILED(VarCyFromStr(text, LOCALE_NEUTRAL, LOCALE_NOUSEROVERRIDE, &amount)))
        throw std::invalid_argument("cannot construct tvCOM::Currency out of BSTR");
    scaled_ = amount.int64;
}

Currency::Currency(const VARIANT& value)
{
    // The source is only read, though the platform's header does not say so.
    VARIANT amount{};
    if (FAILED(VariantChangeType(&amount, const_cast<VARIANT*>(&value), 0, VT_CY)))
        throw std::invalid_argument("cannot construct tvCOM::Currency out of VARIANT");
    // A VT_CY holds its value inline, so the converted VARIANT needs no VariantClear.
    scaled_ = amount.cyVal.int64;
}

Currency::Currency(const BStr& text)
{
    CY amount{};
    // Sixteen digits can still exceed a CY, so the conversion is checked as well. Failures surface
    // as this library's exceptions, not as std::invalid_argument.
    ThrowIfFailed(DecimalToCy(ParseGermanNumber(text, kMaxDigits).decVal, amount));
    scaled_ = amount.int64;
}

Currency Currency::FromScaled(std::int64_t tenThousandths) noexcept
{
    // The detour through CY matters: a bare integer would pick the constructor from double and be
    // scaled a second time.
    return Currency(CY{.int64 = tenThousandths});
}

VARIANT Currency::ToVariant() const noexcept
{
    VARIANT value{};
    value.vt = VT_CY;
    value.cyVal = ToCy();
    return value;
}

BStr Currency::ToGermanText() const
{
    return FormatGermanNumber(ToCy());
}

Currency operator+(Currency left, Currency right)
{
    return Currency::FromScaled(
        Add(left.Scaled(), right.Scaled(), "overflow while adding two tvCOM::Currency values"));
}

Currency operator-(Currency left, Currency right)
{
    std::int64_t difference = 0;
    // Subtracts directly instead of adding the negated value, because the smallest integer has no
    // negation.
    if (__builtin_sub_overflow(left.Scaled(), right.Scaled(), &difference))
        throw std::overflow_error("overflow while subtracting a tvCOM::Currency value from another");
    return Currency::FromScaled(difference);
}

// The product of the scaled values may need 128 bits although the result needs 64. So the units and the
// fraction of `left` are multiplied apart. All terms have the same sign: none overflows unless the result
// does, and only the last one has anything to truncate.
Currency operator*(Currency left, Currency right)
{
    const std::int64_t units = left.Scaled() / kScale;
    const std::int64_t fraction = left.Scaled() % kScale;
    const std::int64_t ofUnits = Multiply(units, right.Scaled(), kProductOverflow);
    // For 1.5 times 2.5, units is 1 and fraction 5000: ofUnits is 25000, ofFraction 5000 * 2 +
    // 25000000 / 10000 = 12500, and the sum 37500 is 3.75. No check is needed here, since a
    // fraction of at most 9999 keeps the sum within 64 bits.
    const std::int64_t ofFraction =
        fraction * (right.Scaled() / kScale) + fraction * (right.Scaled() % kScale) / kScale;
    return Currency::FromScaled(Add(ofUnits, ofFraction, kProductOverflow));
}

Currency operator*(Currency amount, std::int32_t factor)
{
    // The factor is a plain integer, so the product keeps its scale and must not be divided by
    // kScale.
    return Currency::FromScaled(Multiply(amount.Scaled(), factor, kProductOverflow));
}

Currency operator*(std::int32_t factor, Currency amount)
{
    return amount * factor;
}

Currency operator/(Currency dividend, Currency divisor)
{
    if (divisor.Scaled() == 0)
        throw std::overflow_error("divide by zero while dividing one tvCOM::Currency by another");

    // A multiple of 10000 is never the smallest integer, so even -1 divides it.
    const std::int64_t scaled =
        Multiply(dividend.Scaled(), kScale, "overflow while dividing one tvCOM::Currency by another");
    // Scaling the dividend first makes up for the scale that the division cancels: 1 by 3 is
    // 100000000 / 30000 = 3333, or 0.3333. The price is a limit of about 92 billion units for the
    // dividend.
    return Currency::FromScaled(scaled / divisor.Scaled());
}

Currency operator/(Currency dividend, std::int32_t divisor)
{
    if (divisor == 0)
        throw std::overflow_error("divide by zero while dividing one tvCOM::Currency by long");
    // This is the one quotient of two integers that does not fit; the processor would trap on it.
    if (divisor == -1 && dividend.Scaled() == INT64_MIN)
        throw std::overflow_error("overflow while dividing one tvCOM::Currency by long");
    return Currency::FromScaled(dividend.Scaled() / divisor);
}

Currency operator%(Currency dividend, Currency divisor)
{
    if (divisor.Scaled() == 0)
        throw std::overflow_error("divide by zero while applying modulo two a tvCOM::Currency");

    // The processor traps on the smallest integer modulo -1.
    return Currency::FromScaled(divisor.Scaled() == -1 ? 0 : dividend.Scaled() % divisor.Scaled());
}

std::ostream& operator<<(std::ostream& stream, Currency amount)
{
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it. Taking the
    // absolute value after the division also keeps the smallest integer out of std::abs.
    std::string text = amount.Scaled() < 0 ? "-" : "";
    text += std::to_string(std::abs(amount.Scaled() / kScale));

    if (const std::int64_t fraction = std::abs(amount.Scaled() % kScale)) {
        // The leading 1 keeps the zeros after the comma, and then makes way for it.
        text += std::to_string(kScale + fraction).replace(0, 1, ",");
        // A fraction of 500 has become ",0500" and is cut to ",05". As the fraction is not 0, a
        // digit other than 0 stops the cut before the comma.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return stream << text;
}

// Peeking leaves the character that ends the amount in the stream. A minus sign counts as
// punctuation, so negative amounts get through to the conversion, which unlike ParseGermanNumber
// accepts them. On failure `amount` keeps its value, but the characters read are gone.
std::istream& operator>>(std::istream& stream, Currency& amount)
{
    const auto& characters = std::use_facet<std::ctype<char>>(stream.getloc());
    const auto belongsToAmount = [&](std::istream::int_type next) {
        return next != std::istream::traits_type::eof() &&
               characters.is(std::ctype_base::digit | std::ctype_base::punct, static_cast<char>(next));
    };

    std::wstring text;
    while (belongsToAmount(stream.peek()))
        text += Widen(static_cast<char>(stream.get()));

    DECIMAL number{};
    CY read{};
    if (SUCCEEDED(VarDecFromStr(text.data(), kGermanLocale, LOCALE_NOUSEROVERRIDE, &number)) &&
        SUCCEEDED(DecimalToCy(number, read)))
        amount = Currency(read);
    else
        stream.setstate(std::ios::failbit);
    return stream;
}

} // namespace tvCOM
