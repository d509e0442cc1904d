// Where a key file is. A medium's location is the file's path, which a query may follow:
// "A:\Bank.fst?UserName=anna&ContactIndex=2".
#pragma once

#include <optional>
#include <string>
#include <string_view>

[[nodiscard]] bool IsFstKeyFile(std::string_view path);
[[nodiscard]] bool IsDotKeyFile(std::string_view path);
/// Such a file can hold several users, and is opened with the name of one.
[[nodiscard]] bool IsMultiUserKeyFile(std::string_view path);

[[nodiscard]] std::string AppendUserNameToPath(const std::string& path, const std::string& user);
[[nodiscard]] std::string AppendSlotToLocation(const std::string& location, const std::string& slot);

/// The user that the query names, or else the one whom the file's name suggests.
[[nodiscard]] std::optional<std::string> GetKeyFileUserName(std::string_view path);

/// Key files are traditionally kept on a diskette.
inline constexpr const char* kDiskette = "A:\\";

/// The only key file on a drive; when it has none or several, a name for a new one.
[[nodiscard]] std::string ProposedKeyFile(const std::string& drive);

/// Where a file dialog is to begin when `path` has been entered so far.
[[nodiscard]] std::string FolderToBrowse(const std::string& path);
