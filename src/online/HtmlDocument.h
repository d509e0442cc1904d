// The documents that the applet writes for the user to read and print in the browser.
#pragma once

#include "framework/Win32.h"

#include <map>
#include <string>
#include <string_view>

/// A piece of HTML. A text becomes one by being escaped, so that no name and no word of a bank's can turn
/// into markup by an oversight.
class Html {
public:
    Html() = default;
    Html(const std::string& text);
    Html(const char* text) : Html(std::string(text)) {}

    /// For the applet's own tags and entities.
    [[nodiscard]] static Html FromMarkup(std::string_view markup);

    Html& operator+=(const Html& more);
    [[nodiscard]] const std::string& Markup() const noexcept { return markup_; }

private:
    std::string markup_;
};

/// The value for each placeholder, such as {"%USERID%", userId}.
using Placeholders = std::map<std::string, Html, std::less<>>;

/// Fills a template in one pass: what a value holds is never taken for a placeholder. Any other percent
/// sign stays as it is.
[[nodiscard]] Html FillTemplate(std::string_view markup, const Placeholders& values);

/// A resource of this module as a text; empty when there is none.
[[nodiscard]] std::string LoadCustomResource(UINT name, const char* type);

/// Replaces the file. True when the document was written whole.
[[nodiscard]] bool WriteDocument(const std::string& path, const Html& document);

/// True when the shell has found a program to show the file.
bool OpenDocument(const std::string& path, HWND owner = nullptr);
