#pragma once

#include "framework/Win32.h"

#include <optional>
#include <string>

/// Lets the user pick a key file of any of the known kinds. Gives its full path, or nothing after Cancel.
/// `flags` are OFN_FILEMUSTEXIST and the like.
[[nodiscard]] std::optional<std::string> AskForKeyFile(const std::string& proposedName, DWORD flags,
                                                       const std::string& initialFolder = "");
