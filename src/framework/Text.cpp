#include "framework/Text.h"

#include "framework/Win32.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

template <class Text>
int LengthOf(const Text& text)
{
    return static_cast<int>(text.size());
}

} // namespace

std::wstring ToWide(std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), LengthOf(text), wide.data(), LengthOf(wide)));
    return wide;
}

std::string ToNarrow(std::wstring_view text)
{
    const auto convert = [text](char* buffer, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), LengthOf(text), buffer, size, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), LengthOf(narrow));
    return narrow;
}

int ToInt(const std::string& text)
{
    return StrToIntA(text.c_str());
}

std::string Format(const char* format, ...)
{
    va_list arguments{};
    va_start(arguments, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);

    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

bool IsAllDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string_view TakeField(std::string_view& text, char separator)
{
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

int CompareNoCase(std::string_view left, std::string_view right)
{
    // An empty view may have no address, which Windows refuses.
    if (left.empty() || right.empty())
        return left.compare(right);
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(), LengthOf(left), right.data(),
                          LengthOf(right)) -
           CSTR_EQUAL;
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    const std::wstring wideLeft = ToWide(left);
    const std::wstring wideRight = ToWide(right);
    return CompareStringOrdinal(wideLeft.c_str(), LengthOf(wideLeft), wideRight.c_str(), LengthOf(wideRight),
                                TRUE) == CSTR_EQUAL;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}
