#include "framework/Files.h"

#include "framework/Handles.h"
#include "framework/Text.h"

#include <array>

namespace {

using PathBuffer = std::array<char, MAX_PATH + 1>;

DWORD WriteThrough(const std::string& path, std::string_view content)
{
    const UniqueKernelObject file = AdoptFile(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file ||
        !WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        !FlushFileBuffers(file.get()))
        return GetLastError();
    return written == content.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

void CloseSearch(HANDLE search) noexcept
{
    FindClose(search);
}

std::string_view FileNameOf(std::string_view path)
{
    return path.substr(path.find_last_of("\\/:") + 1);
}

/// Empty when Windows cannot make it out.
std::string FullPathOf(const std::string& path)
{
    PathBuffer full{};
    const DWORD length =
        GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return {full.data(), length < full.size() ? length : 0};
}

} // namespace

bool FileExists(const std::string& path)
{
    return PathFileExistsA(path.c_str()) != FALSE;
}

std::vector<std::string> FindFiles(const std::string& pattern)
{
    // Windows would otherwise ask for a disk in a box of its own.
    DWORD errorMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &errorMode);
    WIN32_FIND_DATAA entry{};
    HANDLE first = FindFirstFileA(pattern.c_str(), &entry);
    SetThreadErrorMode(errorMode, nullptr);
    if (first == INVALID_HANDLE_VALUE)
        return {};

    const UniqueHandle<HANDLE, CloseSearch> search(first);
    std::vector<std::string> paths{FolderOf(pattern) + entry.cFileName};
    while (FindNextFileA(search.get(), &entry))
        paths.push_back(FolderOf(pattern) + entry.cFileName);
    return paths;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    return std::string(folder).append(folder.ends_with('\\') ? "" : "\\").append(name);
}

std::string FolderOf(std::string_view path)
{
    return std::string(path.substr(0, path.size() - FileNameOf(path).size()));
}

std::string StemOf(std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    return std::string(name.substr(0, name.rfind('.')));
}

std::string ExtensionOf(std::string_view path)
{
    return std::string(FileNameOf(path).substr(StemOf(path).size()));
}

std::string PathOfLocation(std::string_view location)
{
    return std::string(location.substr(0, location.find('?')));
}

std::optional<std::string> GetPathQueryValue(std::string_view location, std::string_view name)
{
    for (size_t mark = location.find('?'); mark != std::string_view::npos; mark = location.find('&')) {
        location.remove_prefix(mark + 1);
        const std::string_view item = location.substr(0, location.find('&'));
        if (item.empty())
            break;
        if (item.starts_with(name)) {
            const std::string_view rest = item.substr(name.size());
            return rest.starts_with('=') ? std::optional(std::string(rest.substr(1))) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool IsSamePath(const std::string& left, const std::string& right)
{
    const std::string full = FullPathOf(left);
    return !full.empty() && EqualsNoCase(full, FullPathOf(right));
}

std::string ExpandVariables(const std::string& text)
{
    std::string expanded(ExpandEnvironmentStringsA(text.c_str(), nullptr, 0) + 1, '\0');
    ExpandEnvironmentStringsA(text.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    expanded.resize(strlen(expanded.c_str()));
    return expanded;
}

std::string ModulePath(HMODULE module)
{
    PathBuffer path{};
    const DWORD length = GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size()));
    return {path.data(), length < path.size() ? length : 0};
}

std::string SystemFolder()
{
    PathBuffer path{};
    GetSystemDirectoryA(path.data(), static_cast<UINT>(path.size()));
    return path.data();
}

std::string TempFolder()
{
    PathBuffer path{};
    GetTempPathA(static_cast<DWORD>(path.size()), path.data());
    return path.data();
}

std::string WindowsFolder()
{
    PathBuffer path{};
    GetWindowsDirectoryA(path.data(), static_cast<UINT>(path.size()));
    return path.data();
}

std::string PersonalFolder(const std::string& whenUnnamed)
{
    PathBuffer path{};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_DONT_VERIFY, nullptr, SHGFP_TYPE_CURRENT,
                                path.data())))
        return whenUnnamed;
    return PathIsDirectoryA(path.data()) ? path.data() : WindowsFolder();
}

DWORD WriteWholeFile(const std::string& path, std::string_view content, IfExists ifExists)
{
    if (path.empty())
        return ERROR_PATH_NOT_FOUND;

    // In the same folder, because only a rename within one volume is atomic. Windows makes the draft
    // under a name that no file has, so that the clean-up cannot take anybody else's file away.
    const std::string folder = FolderOf(path);
    PathBuffer draftName{};
    if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "tvq", 0, draftName.data())) {
        // It says so of a folder that does not exist, which a caller may want to make.
        const DWORD error = GetLastError();
        return error == ERROR_DIRECTORY ? ERROR_PATH_NOT_FOUND : error;
    }
    const std::string draft = draftName.data();
    const DWORD flags =
        MOVEFILE_WRITE_THROUGH | (ifExists == IfExists::Replace ? MOVEFILE_REPLACE_EXISTING : 0);

    DWORD error = WriteThrough(draft, content);
    if (error == ERROR_SUCCESS && !MoveFileExA(draft.c_str(), path.c_str(), flags))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileA(draft.c_str());
    return error == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : error;
}
