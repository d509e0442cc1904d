#pragma once

#include "framework/Handles.h"

/// Stands for a sheet with a page in it.
struct OwnerWindow : NonCopyable {
    HWND sheet = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    HWND page = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 0, 0, sheet, nullptr, nullptr, nullptr);

    ~OwnerWindow() { DestroyWindow(sheet); }

    [[nodiscard]] bool IsEnabled() const { return IsWindowEnabled(sheet) && IsWindowEnabled(page); }
};
