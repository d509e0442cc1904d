#include "support/ErrorBox.h"

#include "framework/Text.h"
#include "framework/WinApp.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

namespace {

/// The error box has no owner, so Windows disables no window for it, and a click behind it would enter a
/// second time the handler that is still showing it: a PIN that the card refused would be sent again, a
/// write that failed passed by. While it lives, this takes the input from the thread's windows, as an owned
/// box does from its owner, and gives it back as an owned box does: just before the box goes, so that
/// Windows hands the activation to the window behind it and not, for want of an enabled window here, to
/// another program.
class CThreadInputHold : NonCopyable {
public:
    CThreadInputHold() noexcept : active_(GetActiveWindow()), outer_(std::exchange(innermost_, this))
    {
        EnumThreadWindows(GetCurrentThreadId(), &Hold, reinterpret_cast<LPARAM>(this));
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &OnMessage, nullptr, GetCurrentThreadId());
    }

    ~CThreadInputHold()
    {
        if (hook_)
            UnhookWindowsHookEx(hook_);
        innermost_ = outer_;
        Release();
        if (IsWindow(active_) && IsWindowEnabled(active_))
            SetActiveWindow(active_);
    }

private:
    static BOOL CALLBACK Hold(HWND window, LPARAM self) noexcept
    {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window))
            return TRUE;
        try {
            // Taken down before it is disabled, so that no window is left disabled for want of memory.
            reinterpret_cast<CThreadInputHold*>(self)->held_.push_back(window);
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        EnableWindow(window, FALSE);
        return TRUE;
    }

    /// The box is the first window without an owner that the thread makes while the hold lasts. It gives
    /// the activation away as it is hidden, before it is destroyed.
    static LRESULT CALLBACK OnMessage(int code, WPARAM sent, LPARAM lParam) noexcept
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (CThreadInputHold* hold = innermost_) {
            if (message.message == WM_CREATE && !hold->box_ &&
                !reinterpret_cast<const CREATESTRUCTA*>(message.lParam)->hwndParent)
                hold->box_ = message.hwnd;
            else if (message.hwnd == hold->box_ && Goes(message))
                hold->Release();
        }
        return CallNextHookEx(nullptr, code, sent, lParam);
    }

    [[nodiscard]] static bool Goes(const CWPSTRUCT& message) noexcept
    {
        return message.message == WM_DESTROY ||
               (message.message == WM_WINDOWPOSCHANGING &&
                (reinterpret_cast<const WINDOWPOS*>(message.lParam)->flags & SWP_HIDEWINDOW) != 0);
    }

    void Release() noexcept
    {
        for (HWND window : std::exchange(held_, {})) {
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        }
    }

    /// Another box may speak up while this one shows, from a timer.
    static inline CThreadInputHold* innermost_ = nullptr;

    HWND active_;
    CThreadInputHold* outer_;
    HHOOK hook_ = nullptr;
    HWND box_ = nullptr;
    std::vector<HWND> held_;
};

} // namespace

void ShowComError(const _com_error& error) noexcept
{
    const CThreadInputHold hold;
    const auto show = [](const char* text) { MessageBoxA(nullptr, text, nullptr, MB_ICONERROR); };
    try {
        show(DescribeError(error).c_str());
    } catch (const std::bad_alloc&) {
        show(error.ErrorMessage());
    }
}

void ShowSystemError(DWORD code)
{
    std::array<char, 1024> text{};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text.data(),
                                        static_cast<DWORD>(text.size()), nullptr);
    AfxMessageBox(length > 0 ? Trim(text.data()) : Format("System Error %ld", static_cast<LONG>(code)),
                  MB_ICONERROR);
}
