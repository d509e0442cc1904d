/*
 * Turns text and templates into HTML documents on disk and has the shell show them. Text is
 * escaped once, on becoming an Html; from then on pieces are joined by their markup as it stands,
 * so nothing is escaped twice. A template is loaded as a string, FillTemplate puts the values in,
 * and the result is written before it can be opened.
 */
#include "online/HtmlDocument.h"

#include "framework/Files.h"
#include "framework/Resources.h"

Html::Html(const std::string& text)
{
    static const std::map<char, std::string_view> entities{
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    for (const char character : text) {
        if (const auto entity = entities.find(character); entity != entities.end())
            markup_ += entity->second;
        else
            markup_ += character;
    }
}

Html Html::FromMarkup(std::string_view markup)
{
    Html html;
    html.markup_ = markup;
    return html;
}

Html& Html::operator+=(const Html& more)
{
    markup_ += more.markup_;
    return *this;
}

Html FillTemplate(std::string_view markup, const Placeholders& values)
{
    std::string filled;
    while (!markup.empty()) {
        // A percent sign that begins no known placeholder is copied alone, and the scan resumes
        // right behind it. In "100% of %USERID%" the first candidate is "% of %", which is no key;
        // the sign that ends it is still there to begin "%USERID%".
        const size_t closing = markup.starts_with('%') ? markup.find('%', 1) : std::string_view::npos;
        const auto value =
            closing == std::string_view::npos ? values.end() : values.find(markup.substr(0, closing + 1));
        if (value == values.end()) {
            filled += markup.front();
            markup.remove_prefix(1);
        } else {
            filled += value->second.Markup();
            markup.remove_prefix(value->first.size());
        }
    }
    return Html::FromMarkup(filled);
}

std::string LoadCustomResource(UINT name, const char* type)
{
    return std::string(ResourceBytes(ThisModule(), MAKEINTRESOURCEA(name), type));
}

bool WriteDocument(const std::string& path, const Html& document)
{
    // Through a draft that replaces the old document: a write that fails half way must not leave half an
    // INI letter, which the user could sign and post with the key's modulus cut short.
    return WriteWholeFile(path, document.Markup(), IfExists::Replace) == ERROR_SUCCESS;
}

bool OpenDocument(const std::string& path, HWND owner)
{
    // ShellExecute returns no real handle: a value up to 32 is an error code, a greater one means
    // success.
    constexpr INT_PTR kHighestErrorCode = 32;
    HINSTANCE result = ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kHighestErrorCode;
}
