#include "framework/Guid.h"

#include "framework/Text.h"

std::string GuidToText(REFGUID id)
{
    wchar_t text[sizeof "{00000000-0000-0000-0000-000000000000}"]{};
    StringFromGUID2(id, text, std::size(text));
    return ToNarrow(text);
}
