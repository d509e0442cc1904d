/*
 * Converts between calendar fields and a VARIANT date. Construction, assignment and text parsing
 * meet in Set, which lets Automation judge the fields; the getters convert back on each call.
 */
#include "tvcom/Date.h"

#include "tvcom/ErrorHandling.h"

#include <cwctype>

namespace tvCOM {

namespace {

// Builds a number digit by digit: 2, 20, 202, 2024.
void AppendDigit(WORD& field, wchar_t digit)
{
    if (digit < L'0' || digit > L'9')
        ThrowException(E_INVALIDARG);
    field = static_cast<WORD>(field * 10 + (digit - L'0'));
}

} // namespace

Date::Date(Mode mode)
{
    if (mode == Mode::Now) {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        *this = now;
    }
}

Date& Date::operator=(const SYSTEMTIME& time)
{
    if (!Set(time))
        ThrowException(E_INVALIDARG);
    return *this;
}

Date Date::FromText(std::wstring_view text, std::wstring_view pattern)
{
    SYSTEMTIME time{};
    WORD neitherMonthNorMinute = 0;
    // Redirected as the pattern is read: in YYYYMMDDHHMMSS the first MM follows a Y and fills the
    // month, the second follows an H and fills the minute. An M before any of these letters still
    // needs a digit, whose value is dropped.
    WORD* fieldOfM = &neitherMonthNorMinute;

    for (size_t i = 0; i < text.size() && i < pattern.size(); ++i) {
        const std::wint_t letter = std::towupper(pattern[i]);
        if (letter == L'Y' || letter == L'D') {
            AppendDigit(letter == L'Y' ? time.wYear : time.wDay, text[i]);
            fieldOfM = &time.wMonth;
        } else if (letter == L'H' || letter == L'S') {
            AppendDigit(letter == L'H' ? time.wHour : time.wSecond, text[i]);
            fieldOfM = &time.wMinute;
        } else if (letter == L'M') {
            AppendDigit(*fieldOfM, text[i]);
        }
    }
    return Date(time);
}

bool Date::SetDate(WORD year, WORD month, WORD day) noexcept
{
    return Set({.wYear = year, .wMonth = month, .wDay = day});
}

bool Date::Set(SYSTEMTIME time) noexcept
{
    // A local receives the result so that a rejected date leaves the old value in place.
    DATE value = 0;
    if (!SystemTimeToVariantTime(&time, &value))
        return false;
    value_ = value;
    return true;
}

SYSTEMTIME Date::ToSystemTime() const noexcept
{
    SYSTEMTIME time{};
    VariantTimeToSystemTime(value_, &time);
    return time;
}

int Date::DayOfWeek() const noexcept
{
    const int sinceSunday = ToSystemTime().wDayOfWeek;
    // SYSTEMTIME counts Sunday as 0.
    return sinceSunday == 0 ? 7 : sinceSunday;
}

} // namespace tvCOM
