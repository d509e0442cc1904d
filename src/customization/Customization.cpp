#include "customization/Customization.h"

#include "framework/Registry.h"

namespace {

constexpr size_t kMaxNameLength = 20;

std::string customizationName;

std::optional<std::string> ReadUserOrMachine(const std::string& key, const char* name)
{
    if (std::optional<std::string> users = ReadRegistryText(HKEY_CURRENT_USER, key, name))
        return users;

    // Only a value of the user's that is missing or holds no bytes gives way to the machine's. One that is
    // no text hides it all the same.
    if (RegistryValueHoldsBytes(HKEY_CURRENT_USER, key, name))
        return "";
    return ReadRegistryText(HKEY_LOCAL_MACHINE, key, name);
}

} // namespace

const std::string& CustomizationName()
{
    return customizationName;
}

void ChooseCustomizationName(const char* passedByCaller)
{
    if (passedByCaller)
        customizationName.assign(passedByCaller, strnlen(passedByCaller, kMaxNameLength));
    if (customizationName.empty())
        customizationName = GetCustomizeUI().substr(0, kMaxNameLength);
}

std::string GetCustomizationValue(const char* name, std::string_view defaultText)
{
    const std::string key =
        customizationName.empty() ? kProductKey : kProductKey + ('\\' + customizationName);
    return ReadUserOrMachine(key, name).value_or(std::string(defaultText));
}

std::string GetProductValue(const char* name)
{
    return ReadUserOrMachine(kProductKey, name).value_or("");
}

std::string GetCustomizeUI()
{
    return GetProductValue("CustomizeUI");
}

std::string GetCopyright1()
{
    return GetCustomizationValue("Copyright1");
}

std::string GetCopyright2()
{
    return GetCustomizationValue("Copyright2");
}

std::string GetCopyrightLink()
{
    return GetCustomizationValue("CopyrightLink");
}

std::string GetCopyrightLinkText()
{
    return GetCustomizationValue("CopyrightLinkText");
}

bool IsCopyrightShown()
{
    return GetCustomizationValue("ShowCopyright").empty();
}
