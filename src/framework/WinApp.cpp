#include "framework/WinApp.h"

#include "framework/InputHold.h"
#include "framework/Resources.h"
#include "framework/TopLevelWnd.h"

namespace {

const CWinApp* currentApp = nullptr;

} // namespace

CWinApp::CWinApp() noexcept
{
    currentApp = this;
}

CWinApp::~CWinApp()
{
    currentApp = nullptr;
}

HWND AfxGetMainWnd() noexcept
{
    HWND outermost = CTopLevelWnd::Outermost();
    return outermost ? outermost : GetActiveWindow();
}

HWND GetSafeOwner(HWND parent) noexcept
{
    if (parent)
        return GetAncestor(parent, GA_ROOT);

    HWND innermost = CTopLevelWnd::Innermost();
    HWND working = innermost ? innermost : GetActiveWindow();
    // A timer may speak up while a message box is open; that box is then the window in front.
    return working && !IsWindowEnabled(working) ? GetLastActivePopup(working) : working;
}

int AfxMessageBox(const std::string& text, UINT style, HWND parent)
{
    return MessageBoxOver(GetSafeOwner(parent), text, currentApp ? currentApp->GetAppName().c_str() : "",
                          style);
}

int AfxMessageBox(UINT stringId, UINT style, HWND parent)
{
    return AfxMessageBox(LoadText(stringId), style, parent);
}

bool Confirm(const std::string& text, UINT style, HWND parent)
{
    const int answer = AfxMessageBox(text, style, parent);
    return answer == IDYES || answer == IDOK;
}

bool Confirm(UINT stringId, UINT style, HWND parent)
{
    return Confirm(LoadText(stringId), style, parent);
}
