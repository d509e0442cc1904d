#include "support/ErrorBox.h"

#include "framework/InputHold.h"
#include "framework/Text.h"
#include "framework/WinApp.h"

#include <array>
#include <new>

namespace {

/// The error box has no owner, so Windows disables no window for it, and a click behind it would enter a
/// second time the handler that is still showing it: a PIN that the card refused would be sent again, a
/// write that failed passed by. While it shows, the thread's windows therefore take no input, as an owned
/// box's owner takes none.
class CErrorBoxHold : public CMessageBoxHold {
public:
    CErrorBoxHold() noexcept : CMessageBoxHold(nullptr)
    {
        EnumThreadWindows(GetCurrentThreadId(), &HoldVisible, reinterpret_cast<LPARAM>(this));
    }

private:
    static BOOL CALLBACK HoldVisible(HWND window, LPARAM self) noexcept
    {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window))
            return TRUE;
        return reinterpret_cast<CErrorBoxHold*>(self)->Hold(window) ? TRUE : FALSE;
    }
};

} // namespace

void ShowComError(const _com_error& error) noexcept
{
    const CErrorBoxHold hold;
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
