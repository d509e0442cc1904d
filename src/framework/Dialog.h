#pragma once

#include "framework/TopLevelWnd.h"

/// A dialog on a template of this module. The template must not have WS_VISIBLE.
class CDialog : public CTopLevelWnd {
protected:
    explicit CDialog(UINT templateId, HWND parent = nullptr) noexcept
        : CTopLevelWnd(parent), templateId_(templateId)
    {}

    virtual void OnOK() { EndDialog(IDOK); }
    /// Also Esc and the close box.
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    Reply WindowProc(const Message& message) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void CreateFrame(HWND owner) final;

    UINT templateId_;
};
