#include "framework/TopLevelWnd.h"

#include "framework/WinApp.h"
#include "framework/WindowDisabler.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const CTopLevelWnd*>& OpenWindows()
{
    static std::vector<const CTopLevelWnd*> windows;
    return windows;
}

/// The windows of other modules that are closed before their owner, see CloseWithOwner.
std::vector<HWND>& ClosedWithOwner()
{
    static std::vector<HWND> windows;
    return windows;
}

void ForgetClosedWindows()
{
    std::erase_if(ClosedWithOwner(), [](HWND window) { return !IsWindow(window); });
}

/// Where a span of `length` begins when it is centred on [from, to) and then kept inside [low, high).
LONG Centered(LONG length, LONG from, LONG to, LONG low, LONG high)
{
    return std::max(low, std::min((from + to - length) / 2, high - length));
}

} // namespace

CTopLevelWnd::~CTopLevelWnd()
{
    DestroyWindow();
}

int CTopLevelWnd::DoModal()
{
    HWND owner = GetSafeOwner(parent_);
    WindowDisabler disabledOwner(owner);
    try {
        Open(owner);
        PumpMessagesWhile([this] { return !OwnResult(); });
    } catch (...) {
        Fail(std::current_exception());
    }

    const int result = result_ ? *result_ : OwnResult().value_or(IDCANCEL);
    disabledOwner.Restore();
    DestroyWindow();
    RethrowFailure();
    return result;
}

void CTopLevelWnd::Create()
{
    Open(GetSafeOwner(parent_));
}

void CTopLevelWnd::Open(HWND owner)
{
    result_.reset();
    CreateFrame(owner);
    RethrowFailure();
    if (!Handle())
        throw _com_error(HRESULT_FROM_WIN32(ERROR_CANNOT_MAKE));
    if (IsEnding())
        return;

    CenterOver(owner);
    ShowWindow(Handle(), SW_SHOWNORMAL);
    UpdateWindow();
}

void CTopLevelWnd::DestroyWindow() noexcept
{
    if (!Handle())
        return;
    ForgetClosedWindows();
    for (HWND window : std::vector(ClosedWithOwner())) {
        if (GetWindow(window, GW_OWNER) == Handle())
            SendMessageA(window, WM_CLOSE, 0, 0);
    }
    ::DestroyWindow(Handle());
}

void CTopLevelWnd::CloseWithOwner(HWND window)
{
    // A handle that has been let go may come back as that of another window.
    ForgetClosedWindows();
    if (window && std::ranges::find(ClosedWithOwner(), window) == ClosedWithOwner().end())
        ClosedWithOwner().push_back(window);
}

void CTopLevelWnd::PumpMessagesWhile(const std::function<bool()>& condition)
{
    MSG message{};
    while (Handle() && !IsEnding() && condition()) {
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
            Send(WM_KICKIDLE);
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!TranslateDialogMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    RethrowFailure();
}

bool CTopLevelWnd::TranslateDialogMessage(MSG& message)
{
    return IsDialogMessageA(Handle(), &message) != FALSE;
}

void CTopLevelWnd::EndDialog(int result) noexcept
{
    if (!result_)
        result_ = result;
    // A message sent from another thread is handled inside GetMessage, which would sleep on.
    if (Handle())
        PostMessageA(Handle(), WM_NULL, 0, 0);
}

void CTopLevelWnd::Fail(std::exception_ptr exception) noexcept
{
    if (!failure_)
        failure_ = std::move(exception);
    EndDialog(IDCANCEL);
}

void CTopLevelWnd::RethrowFailure()
{
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

Reply CTopLevelWnd::WindowProc(const Message& message)
{
    if (const Reply reply = CWnd::WindowProc(message))
        return reply;
    if (!AsksForHelp(message))
        return std::nullopt;
    OnHelpTopic();
    return TRUE;
}

void CTopLevelWnd::OnAttach()
{
    OpenWindows().push_back(this);
}

void CTopLevelWnd::PostNcDestroy()
{
    std::erase(OpenWindows(), this);
}

HWND CTopLevelWnd::Innermost() noexcept
{
    return OpenWindows().empty() ? nullptr : OpenWindows().back()->Handle();
}

HWND CTopLevelWnd::Outermost() noexcept
{
    return OpenWindows().empty() ? nullptr : OpenWindows().front()->Handle();
}

void CTopLevelWnd::CenterOver(HWND owner)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(owner ? owner : Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;

    RECT over = screen;
    if (owner && ::IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &over);

    RECT own{};
    GetWindowRect(Handle(), &own);
    SetWindowPos(Handle(), nullptr,
                 Centered(own.right - own.left, over.left, over.right, screen.left, screen.right),
                 Centered(own.bottom - own.top, over.top, over.bottom, screen.top, screen.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
