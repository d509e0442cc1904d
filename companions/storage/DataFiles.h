// The files in which the practice components keep their state.
#pragma once

#include "framework/Handles.h"

#include <optional>
#include <string>
#include <string_view>

namespace practice {

/// A path below %APPDATA%\Tallisvane\TVQOR.
[[nodiscard]] std::string DataPath(std::string_view name);

/// Any text as a part of a file name. Texts that differ in case alone give different files.
[[nodiscard]] std::string EscapeFileName(std::string_view text);
[[nodiscard]] std::string UnescapeFileName(std::string_view name);

/// While one lives, no other process reads or writes the data. Locks may be nested. Readers take it too,
/// because Windows does not replace a file that somebody has open.
class DataLock : NonCopyable {
public:
    DataLock();
    ~DataLock() { ReleaseMutex(mutex_.get()); }

private:
    UniqueKernelObject mutex_;
};

/// Nothing when there is no such file. Every other failure is thrown as an `Error`.
[[nodiscard]] std::optional<std::string> ReadFileIfThere(const std::string& path);

/// Whole or not at all. Creates the folder if need be.
void WriteDataFile(const std::string& path, std::string_view content);

/// Throws an `Error` that says what could not be done with the file, such as "gelesen".
[[noreturn]] void ThrowFileError(const std::string& path, const char* participle, DWORD error);

} // namespace practice
