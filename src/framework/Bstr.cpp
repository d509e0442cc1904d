#include "framework/Bstr.h"

#include "framework/ComError.h"
#include "framework/Text.h"

Bstr::Bstr(std::string_view text) : Bstr(ToWide(text)) {}

Bstr::Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!text_)
        throw _com_error(E_OUTOFMEMORY);
}

std::string Bstr::ToText() const
{
    return BstrToText(get());
}

std::string BstrToText(BSTR text)
{
    return ToNarrow({text, SysStringLen(text)});
}
