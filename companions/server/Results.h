// How a COM method hands a result to its caller.
#pragma once

#include "companions/server/ComObject.h"
#include "framework/Bstr.h"

#include <algorithm>

namespace practice {

template <class Result>
Result& Out(Result* result)
{
    if (!result)
        throw Error("Dem Aufruf fehlt der Platz für sein Ergebnis.", E_POINTER);
    return *result;
}

inline void Give(BSTR* result, std::string_view text)
{
    BSTR& place = Out(result);
    place = Bstr(text).release();
}

/// The object may be null.
template <class Interface, class Class>
void Give(Interface** result, ComPtr<Class> object)
{
    Interface*& place = Out(result);
    place = object.detach();
}

/// The index of an entry of a collection, once it is known to be in range.
[[nodiscard]] inline size_t CheckedIndex(LONG index, size_t count)
{
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw Error("Der verlangte Eintrag ist nicht vorhanden.", DISP_E_BADINDEX);
    return index;
}

/// Negative when no entry matches.
[[nodiscard]] LONG IndexWhere(const auto& entries, auto&& matches)
{
    const auto found = std::find_if(entries.begin(), entries.end(), matches);
    return found == entries.end() ? -1 : static_cast<LONG>(found - entries.begin());
}

} // namespace practice
