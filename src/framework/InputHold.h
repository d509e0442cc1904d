#pragma once

#include "framework/Handles.h"

#include <string>
#include <vector>

/// Keeps windows from taking input while it lives, as a modal window or a message box keeps its owner.
///
/// Holds add up: a window that several keep gets its input back only once the last of them lets go, so
/// that a box or dialog that ends while another still shows over the same window does not hand that window
/// its clicks. A window that was disabled by other means is left as it is.
class CInputHold : NonCopyable {
public:
    CInputHold() noexcept;
    explicit CInputHold(HWND window) noexcept : CInputHold() { (void)Hold(window); }
    ~CInputHold();

    /// False when the window is not kept: it is null, disabled by other means, or there is no memory left
    /// to note it (it then takes input as before).
    bool Hold(HWND window) noexcept;
    /// Lets go of every window; those that no other hold keeps take input again.
    void Release() noexcept;

private:
    [[nodiscard]] static bool KeptByAny(HWND window) noexcept;

    CInputHold* older_;
    CInputHold* newer_ = nullptr;
    std::vector<HWND> kept_;
};

/// The hold of a message box on the windows behind it. It lets go of them just before the box goes (as it
/// is hidden), so that Windows hands the activation to the window behind it and not, for want of an enabled
/// window here, to another program, and gives the activation back to the window that had it.
class CMessageBoxHold : public CInputHold {
public:
    /// The box is the next window that the thread makes with `owner` as its owner (null for none).
    explicit CMessageBoxHold(HWND owner) noexcept;
    ~CMessageBoxHold();

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM sent, LPARAM lParam) noexcept;
    [[nodiscard]] static bool Goes(const CWPSTRUCT& message) noexcept;

    /// Boxes nest: the function that shows one returns only after those that came up over it.
    static inline CMessageBoxHold* innermost_ = nullptr;
    static inline HHOOK hook_ = nullptr;

    CMessageBoxHold* outer_;
    HWND owner_;
    HWND active_;
    HWND box_ = nullptr;
};

/// Windows' message box over `owner`, which takes no input until this box and every other that it owns are
/// gone. A box of its own would give the owner its input back as it goes, even while another box is still
/// open over it (one that a timer has brought up).
int MessageBoxOver(HWND owner, const std::string& text, const char* caption, UINT style) noexcept;
