#include "framework/FileDialog.h"

#include "framework/WinApp.h"

#include <algorithm>
#include <array>

namespace {

const char* NullIfEmpty(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

std::optional<std::string> Ask(const CFileDialog& dialog, BOOL(WINAPI* show)(OPENFILENAMEA*))
{
    std::string filter = dialog.filter;
    std::replace(filter.begin(), filter.end(), '|', '\0');

    std::array<char, MAX_PATH> path{};
    if (dialog.fileName.size() < path.size())
        dialog.fileName.copy(path.data(), path.size());

    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetSafeOwner();
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = path.data();
    request.nMaxFile = static_cast<DWORD>(path.size());
    request.lpstrInitialDir = NullIfEmpty(dialog.initialFolder);
    request.lpstrTitle = NullIfEmpty(dialog.title);
    request.lpstrDefExt = NullIfEmpty(dialog.defaultExtension);
    // The current folder is the host program's.
    request.Flags = dialog.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;

    if (show(&request))
        return path.data();

    // Windows does not even open the dialog for a proposed name that it does not like.
    if (CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        path.fill('\0');
        if (show(&request))
            return path.data();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CFileDialog::AskToOpen() const
{
    return Ask(*this, GetOpenFileNameA);
}

std::optional<std::string> CFileDialog::AskToSave() const
{
    return Ask(*this, GetSaveFileNameA);
}
