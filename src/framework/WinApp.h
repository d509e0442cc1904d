#pragma once

#include "framework/Handles.h"

#include <string>

/// The module's application object. There is at most one; its name is the caption of the message boxes.
class CWinApp : NonCopyable {
public:
    CWinApp() noexcept;
    virtual ~CWinApp();

    [[nodiscard]] const std::string& GetAppName() const noexcept { return name_; }
    void SetAppName(std::string name) noexcept { name_ = std::move(name); }

private:
    std::string name_;
};

/// The thread's main window: the first of this module's dialogs and sheets that is still open (the
/// administration sheet, or a wizard that a program has started), or else the active window of the program
/// that has called the module. May be null.
[[nodiscard]] HWND AfxGetMainWnd() noexcept;

/// The top-level window that is to own a new dialog or box: that of `parent`, or else the one in which the
/// user is working, this module's innermost dialog or sheet or the caller's active window.
[[nodiscard]] HWND GetSafeOwner(HWND parent = nullptr) noexcept;

/// `style` and the result are those of MessageBox. Without a parent, GetSafeOwner() owns the box.
int AfxMessageBox(const std::string& text, UINT style, HWND parent = nullptr);
int AfxMessageBox(UINT stringId, UINT style, HWND parent = nullptr);

/// Asks a question whose buttons are in `style`. True for Yes and OK.
[[nodiscard]] bool Confirm(const std::string& text, UINT style, HWND parent = nullptr);
[[nodiscard]] bool Confirm(UINT stringId, UINT style, HWND parent = nullptr);
