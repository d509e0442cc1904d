#pragma once

#include "framework/Win32.h"

#include <string>
#include <string_view>

[[nodiscard]] bool FileExists(const std::string& path);

/// The two with exactly one backslash between them.
[[nodiscard]] std::string JoinPath(std::string_view folder, std::string_view name);

[[nodiscard]] std::string TempFolder();
[[nodiscard]] std::string WindowsFolder();

/// The user's documents folder. Where the shell names none the answer is `whenUnnamed`; where it names
/// one that does not exist, the Windows folder.
[[nodiscard]] std::string PersonalFolder(const std::string& whenUnnamed = WindowsFolder());

enum class IfExists { Fail, Replace };

/// Writes a file whole or not at all: a failure, or the death of the process, leaves what was at the
/// path before. Returns the Windows error code.
[[nodiscard]] DWORD WriteWholeFile(const std::string& path, std::string_view content, IfExists ifExists);
