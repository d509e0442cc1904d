#include "framework/FileDialog.h"

#include "framework/SystemLibrary.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <array>

namespace {

using ShowFunction = decltype(GetOpenFileNameA);

// The common dialogs' library brings the printing libraries along, which the applet's start need not load:
// it comes when a file is first asked for.

DWORD ExtendedError()
{
    static const auto extendedError =
        LastingSystemFunction<decltype(CommDlgExtendedError)>("comdlg32.dll", "CommDlgExtendedError");
    return extendedError ? extendedError() : 0;
}

const char* NullIfEmpty(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

std::optional<std::string> Ask(const CFileDialog& dialog, ShowFunction& show)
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
    if (ExtendedError() == FNERR_INVALIDFILENAME) {
        path.fill('\0');
        if (show(&request))
            return path.data();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CFileDialog::AskToOpen() const
{
    static ShowFunction& open = RequiredSystemFunction<ShowFunction>("comdlg32.dll", "GetOpenFileNameA");
    return Ask(*this, open);
}

std::optional<std::string> CFileDialog::AskToSave() const
{
    static ShowFunction& save = RequiredSystemFunction<ShowFunction>("comdlg32.dll", "GetSaveFileNameA");
    return Ask(*this, save);
}
