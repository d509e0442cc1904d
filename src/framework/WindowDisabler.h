#pragma once

#include "framework/InputHold.h"

/// Keeps a window disabled while it lives. One that was disabled by other means stays so; one that another
/// hold keeps as well stays disabled until that lets go too. Null is no window.
class WindowDisabler : NonCopyable {
public:
    explicit WindowDisabler(HWND window) noexcept : hold_(window) {}

    /// Windows hands the activation to another program when the window in front goes away while its
    /// owner is still disabled. So the owner is restored first.
    void Restore() noexcept { hold_.Release(); }

private:
    CInputHold hold_;
};
