#pragma once

#include "framework/Win32.h"

#include <string>

/// In braces, as the registry spells it.
[[nodiscard]] std::string GuidToText(REFGUID id);
