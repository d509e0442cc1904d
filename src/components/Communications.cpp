#include "components/Communications.h"

#include "framework/Text.h"

bool IsUrl(std::string_view address)
{
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}
