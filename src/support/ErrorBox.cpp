#include "support/ErrorBox.h"

#include "framework/Text.h"
#include "framework/WinApp.h"

#include <array>
#include <new>

void ShowComError(const _com_error& error) noexcept
{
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
