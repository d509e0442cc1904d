#include "support/ErrorBox.h"

#include "framework/Text.h"
#include "framework/WinApp.h"

#include <array>
#include <new>
#include <vector>

namespace {

/// The error box has no owner, so Windows disables no window for it, and a click behind it would enter a
/// second time the handler that is still showing it: a PIN that the card refused would be sent again, a
/// write that failed passed by. While it lives, this takes the input from the thread's windows, as an owned
/// box does from its owner, and then gives it back, with the activation, to where it was.
class CThreadInputHold : NonCopyable {
public:
    CThreadInputHold() noexcept : active_(GetActiveWindow())
    {
        EnumThreadWindows(GetCurrentThreadId(), &Hold, reinterpret_cast<LPARAM>(this));
    }

    ~CThreadInputHold()
    {
        for (HWND window : held_) {
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        }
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

    HWND active_;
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
