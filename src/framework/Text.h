// The applet's texts are 8-bit strings in the system's ANSI code page.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::wstring ToWide(std::string_view text);
[[nodiscard]] std::string ToNarrow(std::wstring_view text);

/// The number that the text begins with (an optional sign, then digits); 0 when there is none.
[[nodiscard]] int ToInt(const std::string& text);

/// printf into a string, of any length.
[[nodiscard, gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

/// Without leading and trailing white space.
[[nodiscard]] std::string Trim(std::string_view text);

/// Whether there is nothing but "0" to "9"; true for an empty text.
[[nodiscard]] bool IsAllDigits(std::string_view text);

[[nodiscard]] bool Contains(std::string_view text, std::string_view part);

/// Gives what comes before the first separator, and leaves in `text` what follows it. Without a
/// separator it takes everything.
[[nodiscard]] std::string_view TakeField(std::string_view& text, char separator);

/// Negative, 0 or positive as the user's locale orders the two, ignoring case.
[[nodiscard]] int CompareNoCase(std::string_view left, std::string_view right);
[[nodiscard]] bool EqualsNoCase(std::string_view left, std::string_view right);
[[nodiscard]] bool StartsWithNoCase(std::string_view text, std::string_view prefix);
