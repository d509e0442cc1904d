// The files and the registry values of the test's world, so that every walk of the fault sweep begins where
// the first did and makes the same calls, and what a walk has changed of them.
#pragma once

#include "framework/Handles.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace faults {

namespace fs = std::filesystem;

/// What became of a file on a walk.
enum class Change { Created, Changed, Removed };

/// The files of the test's world, so that every walk begins where the first did and makes the same calls.
class Snapshot : NonCopyable {
public:
    explicit Snapshot(const std::string& folder);

    void Restore() const;

    /// The full paths of the files that are new, gone or not as they were.
    [[nodiscard]] std::map<std::string, Change> Changes() const;

    /// The registry values that are new, gone or not as they were.
    [[nodiscard]] std::set<std::string> ChangedValues() const;

private:
    /// All but the copy and TEMP.
    [[nodiscard]] std::vector<fs::path> Entries() const;

    /// Of every file below these entries, by its path below the folder or the copy.
    [[nodiscard]] std::map<fs::path, std::string> Contents(const std::vector<fs::path>& entries) const;

    fs::path folder_;
    fs::path copy_;
    std::map<std::string, std::string> values_;
};

} // namespace faults
