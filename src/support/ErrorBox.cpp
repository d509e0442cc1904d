#include "support/ErrorBox.h"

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
