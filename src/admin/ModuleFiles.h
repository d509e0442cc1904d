// Finding and describing a module without running it: its code has not been vouched for yet.
#pragma once

#include <optional>
#include <string>

/// The full path of a module that is given by its path or its file name. A file name is looked for among
/// the loaded modules, where Windows would look, and beside the applet; but never in the current folder.
[[nodiscard]] std::optional<std::string> FindModuleFile(const std::string& file);

/// A text of the file's version resource, such as "FileVersion"; empty when there is none.
[[nodiscard]] std::string GetFileVersionString(const std::string& path, const char* name);
