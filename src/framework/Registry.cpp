#include "framework/Registry.h"

#include "framework/ComError.h"
#include "framework/Files.h"
#include "framework/Handles.h"

namespace {

UniqueRegistryKey OpenForReading(HKEY root, const std::string& key)
{
    UniqueRegistryKey opened;
    RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.put());
    return opened;
}

} // namespace

std::optional<std::string> ReadRegistryText(HKEY root, const std::string& key, const char* name)
{
    const UniqueRegistryKey opened = OpenForReading(root, key);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!opened || RegQueryValueExA(opened.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    if (size == 0 || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;

    // The registry does not promise a terminator; the string's own one stands behind the data.
    std::string text(size, '\0');
    auto* data = reinterpret_cast<BYTE*>(text.data());
    if (RegQueryValueExA(opened.get(), name, nullptr, nullptr, data, &size) != ERROR_SUCCESS)
        return std::nullopt;
    text.resize(strlen(text.c_str()));
    return type == REG_EXPAND_SZ ? ExpandVariables(text) : text;
}

bool RegistryValueHoldsBytes(HKEY root, const std::string& key, const char* name)
{
    const UniqueRegistryKey opened = OpenForReading(root, key);
    DWORD size = 0;
    return opened &&
           RegQueryValueExA(opened.get(), name, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS &&
           size != 0;
}

void WriteRegistryText(HKEY root, const std::string& key, const char* name, const std::string& text)
{
    const auto size = static_cast<DWORD>(text.size() + 1);
    const DWORD status = SHSetValueA(root, key.c_str(), name, REG_SZ, text.c_str(), size);
    ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

bool RegistryKeyExists(HKEY root, const std::string& key)
{
    return static_cast<bool>(OpenForReading(root, key));
}
