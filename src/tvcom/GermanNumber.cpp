/*
 * Parses and formats numbers through Automation with a fixed German locale, and narrows or
 * completes what it does to the form used here. Parsing checks the intermediate digits before it
 * builds a DECIMAL; formatting ensures a comma.
 */
#include "tvcom/GermanNumber.h"

#include "tvcom/ErrorHandling.h"

#include <vector>

namespace tvCOM {

namespace {

// Turns "12" into "12," and leaves "12,5" alone.
BStr WithComma(UniqueBstr formatted)
{
    BStr text(std::move(formatted));
    if (text.View().find(L',') == std::wstring_view::npos)
        text += ",";
    return text;
}

} // namespace

VARIANT ParseGermanNumber(const BStr& text, int maxDigits)
{
    VARIANT number{};
    number.vt = VT_DECIMAL;
    if (text.Length() == 0 || text.View() == L",")
        return number;

    std::vector<BYTE> digits(static_cast<size_t>(maxDigits));
    // On input cDig is the room in the digit buffer, one byte per digit; on return it is the
    // number of digits found.
    NUMPARSE parse{.cDig = maxDigits, .dwInFlags = NUMPRS_DECIMAL};
    ThrowIfFailed(
        VarParseNumFromStr(text.Get(), kGermanLocale, LOCALE_NOUSEROVERRIDE, &parse, digits.data()));

    // The parser stops at a character that its flags do not allow, so unread text means a refused
    // sign, blank or separator.
    const bool isWholeText = static_cast<UINT>(parse.cchUsed) == text.Length();
    const bool isExact = (parse.dwOutFlags & NUMPRS_INEXACT) == 0;
    // "12,34" gives cDig 4 and nPwr10 -2: two decimals, and -2 + 4 = 2 places before the comma.
    if (!isWholeText || !isExact || parse.nPwr10 < -maxDigits || parse.nPwr10 + parse.cDig > maxDigits)
        ThrowException(DISP_E_TYPEMISMATCH);

    ThrowIfFailed(VarNumFromParseNum(&parse, digits.data(), VTBIT_DECIMAL, &number));
    return number;
}

BStr FormatGermanNumber(CY number)
{
    BSTR text = nullptr;
    ThrowIfFailed(VarBstrFromCy(number, kGermanLocale, LOCALE_NOUSEROVERRIDE, &text));
    return WithComma(UniqueBstr(text));
}

BStr FormatGermanNumber(DECIMAL number)
{
    BSTR text = nullptr;
    ThrowIfFailed(VarBstrFromDec(&number, kGermanLocale, LOCALE_NOUSEROVERRIDE, &text));
    return WithComma(UniqueBstr(text));
}

} // namespace tvCOM
