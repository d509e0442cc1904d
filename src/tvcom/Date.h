#pragma once

#include <windows.h>

#include <ole2.h>

#include <string_view>

namespace tvCOM {

/// A day and a time of day, held as a VARIANT date. To make one of fields or of a text that Automation
/// rejects throws an Exception with E_INVALIDARG.
class Date {
public:
    enum class Mode { Zero, Now };

    explicit Date(Mode mode = Mode::Zero);
    explicit Date(const SYSTEMTIME& time) { *this = time; }
    Date& operator=(const SYSTEMTIME& time);

    /// Reads a digit under each Y, M, D, H and S of the pattern, in either case, and skips a character
    /// under anything else. M is the month after a Y or D, and the minute after an H or S. Fields that the
    /// text does not reach are 0.
    [[nodiscard]] static Date FromText(std::wstring_view text, std::wstring_view pattern);
    [[nodiscard]] static Date FromDateText(std::wstring_view text) { return FromText(text, L"YYYYMMDD"); }
    [[nodiscard]] static Date FromDateTimeText(std::wstring_view text)
    {
        return FromText(text, L"YYYYMMDDHHMMSS");
    }

    /// To the midnight that begins the day. False when Automation rejects it.
    [[nodiscard]] bool SetDate(WORD year, WORD month, WORD day) noexcept;

    [[nodiscard]] DATE Value() const noexcept { return value_; }
    [[nodiscard]] SYSTEMTIME ToSystemTime() const noexcept;

    [[nodiscard]] int Year() const noexcept { return ToSystemTime().wYear; }
    [[nodiscard]] int Month() const noexcept { return ToSystemTime().wMonth; }
    [[nodiscard]] int Day() const noexcept { return ToSystemTime().wDay; }
    [[nodiscard]] int Hour() const noexcept { return ToSystemTime().wHour; }
    [[nodiscard]] int Minute() const noexcept { return ToSystemTime().wMinute; }
    [[nodiscard]] int Second() const noexcept { return ToSystemTime().wSecond; }
    /// From 1 for Monday to 7 for Sunday.
    [[nodiscard]] int DayOfWeek() const noexcept;

private:
    [[nodiscard]] bool Set(SYSTEMTIME time) noexcept;

    DATE value_ = 0;
};

} // namespace tvCOM
