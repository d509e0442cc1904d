#pragma once

#include "framework/Win32.h"

#include <optional>
#include <string>

/// The text of a registry value, of any length, with environment variables expanded where its type
/// asks for that. Nothing when the key or the value is missing, holds no bytes or is not a text.
/// A null `name` is the key's default value.
[[nodiscard]] std::optional<std::string> ReadRegistryText(HKEY root, const std::string& key,
                                                          const char* name);

/// Whether the value is there and holds at least one byte, whatever its type.
[[nodiscard]] bool RegistryValueHoldsBytes(HKEY root, const std::string& key, const char* name);

/// Creates the key if need be. Throws `_com_error`.
void WriteRegistryText(HKEY root, const std::string& key, const char* name, const std::string& text);

[[nodiscard]] bool RegistryKeyExists(HKEY root, const std::string& key);
