#include "wizards/keyfile/KeyFilePaths.h"

#include "framework/Files.h"
#include "framework/Text.h"

#include <vector>

namespace {

/// The path of every file in the folder that matches the pattern.
std::vector<std::string> FindFilesIn(const std::string& folder, const char* pattern)
{
    return FindFiles(JoinPath(folder, pattern));
}

std::vector<std::string> KeyFilesOn(const std::string& drive)
{
    std::vector<std::string> files;
    // An empty drive takes its time to say so, and is asked only once.
    if (FindFilesIn(drive, "*.*").empty())
        return files;

    for (const char* pattern : {"*.rdh", "*.fst", "*.key", "data\\*.sec"}) {
        const std::vector<std::string> found = FindFilesIn(drive, pattern);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

std::string FirstFreeName(const std::string& drive)
{
    for (int number = 1;; ++number) {
        std::string path = JoinPath(drive, Format("KEYS%04i.RDH", number));
        if (!FileExists(path))
            return path;
    }
}

} // namespace

bool IsFstKeyFile(std::string_view path)
{
    return EqualsNoCase(ExtensionOf(path), ".fst");
}

bool IsDotKeyFile(std::string_view path)
{
    return EqualsNoCase(ExtensionOf(path), ".key");
}

bool IsMultiUserKeyFile(std::string_view path)
{
    return IsFstKeyFile(path) || IsDotKeyFile(path);
}

std::string AppendUserNameToPath(const std::string& path, const std::string& user)
{
    return path + "?UserName=" + user;
}

std::string AppendSlotToLocation(const std::string& location, const std::string& slot)
{
    return location + (Contains(location, "?") ? '&' : '?') + "ContactIndex=" + slot;
}

std::optional<std::string> GetKeyFileUserName(std::string_view path)
{
    constexpr std::string_view kUserFilePrefix = "HBCI";

    if (std::optional<std::string> named = GetPathQueryValue(path, "UserName"))
        return named;

    std::string stem = StemOf(path);
    if (EqualsNoCase(stem, "dialog"))
        return "dialog";
    if (StartsWithNoCase(stem, kUserFilePrefix))
        return stem.substr(kUserFilePrefix.size());
    if (Contains(path, ".key") || Contains(path, ".KEY"))
        return stem;
    return std::nullopt;
}

std::string ProposedKeyFile(const std::string& drive)
{
    const std::vector<std::string> files = KeyFilesOn(drive);
    if (files.empty())
        return JoinPath(drive, "KEYS.RDH");
    return files.size() == 1 ? files.front() : FirstFreeName(drive);
}

std::string FolderToBrowse(const std::string& path)
{
    return path.empty() ? kDiskette : FolderOf(path);
}
