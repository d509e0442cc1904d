#pragma once

#include "framework/Handles.h"

/// Keeps a window disabled while it lives. One that was disabled before stays so; null is no window.
class WindowDisabler : NonCopyable {
public:
    explicit WindowDisabler(HWND window) noexcept
        : window_(window && IsWindowEnabled(window) ? window : nullptr)
    {
        if (window_)
            EnableWindow(window_, FALSE);
    }

    ~WindowDisabler() { Restore(); }

    /// Windows hands the activation to another program when the window in front goes away while its
    /// owner is still disabled. So the owner is restored first.
    void Restore() noexcept
    {
        if (HWND window = std::exchange(window_, nullptr))
            EnableWindow(window, TRUE);
    }

private:
    HWND window_;
};
