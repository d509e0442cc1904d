// The files in which the practice components keep their state.
#pragma once

#include "framework/Handles.h"

#include <cstdint>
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
    ~DataLock();

private:
    /// Only the outermost lock of a thread waits for the mutex and lets it go: a listing takes the lock
    /// once and reads every file under it.
    bool outermost_;
};

/// How many times the data has been changed, by any process of the session. Read under a `DataLock`, it
/// stays the same for as long as nothing is written, so that whatever was read with it need not be read
/// again until it moves. Nothing when the count cannot be kept: then every reading is to be done anew.
[[nodiscard]] std::optional<std::int64_t> DataChangeCount() noexcept;

/// Counts a change that is about to be made under a `DataLock`. Counted ahead, so that a writer that dies
/// half way has counted it still.
void CountDataChange() noexcept;

/// Nothing when there is no such file. Every other failure is thrown as an `Error`.
[[nodiscard]] std::optional<std::string> ReadFileIfThere(const std::string& path);

/// Whole or not at all, and counted as a change. Creates the folder if need be. Hold a `DataLock`.
void WriteDataFile(const std::string& path, std::string_view content);

/// Throws an `Error` that says what could not be done with the file, such as "gelesen".
[[noreturn]] void ThrowFileError(const std::string& path, const char* participle, DWORD error);

} // namespace practice
