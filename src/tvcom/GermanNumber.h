// Numbers as HBCI writes them: digits and a decimal comma, whatever the user's locale.
#pragma once

#include "tvcom/BStr.h"

namespace tvCOM {

inline constexpr LCID kGermanLocale = LANG_GERMAN;

/// A VARIANT of type VT_DECIMAL. The empty text and a lone comma are 0; a sign, a blank, a thousands
/// separator or more than `maxDigits` digits are refused with DISP_E_TYPEMISMATCH.
[[nodiscard]] VARIANT ParseGermanNumber(const BStr& text, int maxDigits);

/// The text always has a comma: a whole number ends with it.
[[nodiscard]] BStr FormatGermanNumber(CY number);
[[nodiscard]] BStr FormatGermanNumber(DECIMAL number);

} // namespace tvCOM
