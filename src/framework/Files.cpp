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

} // namespace

bool FileExists(const std::string& path)
{
    return PathFileExistsA(path.c_str()) != FALSE;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    return std::string(folder).append(folder.ends_with('\\') ? "" : "\\").append(name);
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

    // In the same folder, because only a rename within one volume is atomic.
    const std::string draft =
        path.substr(0, path.find_last_of("\\/:") + 1) + Format("~%lX.tmp", GetCurrentThreadId());
    const DWORD flags =
        MOVEFILE_WRITE_THROUGH | (ifExists == IfExists::Replace ? MOVEFILE_REPLACE_EXISTING : 0);

    DWORD error = WriteThrough(draft, content);
    if (error == ERROR_SUCCESS && !MoveFileExA(draft.c_str(), path.c_str(), flags))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileA(draft.c_str());
    return error == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : error;
}
