#pragma once

#include "framework/Gdi.h"
#include "support/MsgHook.h"

/// Keeps a child window's palette realised on a display that has one.
class CPalMsgHandler : public CMsgHook {
public:
    CPalMsgHandler() = default;

    /// The palette must outlive the hook.
    void SetPalette(const CPalette& palette) noexcept { palette_ = &palette; }

protected:
    LRESULT WindowProc(const Message& message) override;

    virtual void OnPaletteChanged(HWND changedBy);
    virtual BOOL OnQueryNewPalette();
    virtual void OnSetFocus();
    /// Returns the number of colours that changed.
    virtual UINT DoRealizePalette(bool foreground);

private:
    const CPalette* palette_ = nullptr;
};
