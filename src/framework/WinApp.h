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

/// The window in which the user is working: this module's innermost dialog or sheet, or else the active
/// window of the program that has called it. May be null.
[[nodiscard]] HWND AfxGetMainWnd() noexcept;

/// The top-level window that is to own a new dialog or box: that of `parent`, or else the main window.
[[nodiscard]] HWND GetSafeOwner(HWND parent = nullptr) noexcept;

/// `style` and the result are those of MessageBox. Without a parent, the main window owns the box.
int AfxMessageBox(const std::string& text, UINT style, HWND parent = nullptr);
int AfxMessageBox(UINT stringId, UINT style, HWND parent = nullptr);

/// Asks a question whose buttons are in `style`. True for Yes and OK.
[[nodiscard]] bool Confirm(const std::string& text, UINT style, HWND parent = nullptr);
[[nodiscard]] bool Confirm(UINT stringId, UINT style, HWND parent = nullptr);
