#pragma once

#include "framework/Win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

[[nodiscard]] bool FileExists(const std::string& path);

/// The paths of the entries that match a pattern such as "A:\*.rdh". A drive without a disk has none.
[[nodiscard]] std::vector<std::string> FindFiles(const std::string& pattern);

/// The two with exactly one backslash between them.
[[nodiscard]] std::string JoinPath(std::string_view folder, std::string_view name);

// The parts of a path of any length. Those of "A:\data\my.sec" are "A:\data\", "my" and ".sec".
[[nodiscard]] std::string FolderOf(std::string_view path);
[[nodiscard]] std::string StemOf(std::string_view path);
[[nodiscard]] std::string ExtensionOf(std::string_view path);

/// The file of a medium's location, without the query that may follow it: "A:\Bank.fst" of
/// "A:\Bank.fst?UserName=anna".
[[nodiscard]] std::string PathOfLocation(std::string_view location);

/// The value that the query after a location's first "?" gives a name, as in "A:\Bank.fst?UserName=anna".
/// The first item that begins with the name decides: without a "=" after the name, there is none.
[[nodiscard]] std::optional<std::string> GetPathQueryValue(std::string_view location, std::string_view name);

/// Whether the two are spellings of one path. An empty path is like no other.
[[nodiscard]] bool IsSamePath(const std::string& left, const std::string& right);

/// With every "%name%" that the environment knows replaced by its value.
[[nodiscard]] std::string ExpandVariables(const std::string& text);

/// The file of a loaded module, or of the program for null. Empty when its path is too long.
[[nodiscard]] std::string ModulePath(HMODULE module);

[[nodiscard]] std::string SystemFolder();
[[nodiscard]] std::string TempFolder();
[[nodiscard]] std::string WindowsFolder();

/// The user's documents folder. Where the shell names none the answer is `whenUnnamed`; where it names
/// one that does not exist, the Windows folder.
[[nodiscard]] std::string PersonalFolder(const std::string& whenUnnamed = WindowsFolder());

enum class IfExists { Fail, Replace };

/// Writes a file whole or not at all: a failure, or the death of the process, leaves what was at the
/// path before. Returns the Windows error code.
[[nodiscard]] DWORD WriteWholeFile(const std::string& path, std::string_view content, IfExists ifExists);
