#pragma once

#include "framework/Win32.h"

#include <string>
#include <string_view>

/// The module that this code is linked into, which also holds its resources.
[[nodiscard]] HINSTANCE ThisModule() noexcept;

/// A text of the string table; empty when the id has none.
[[nodiscard]] std::string LoadText(UINT id);

/// The bytes of a resource, valid while its module is loaded; empty when there is no such resource.
[[nodiscard]] std::string_view ResourceBytes(HMODULE module, const char* name, const char* type) noexcept;
