#include "support/PalMsgHandler.h"

LRESULT CPalMsgHandler::WindowProc(const Message& message)
{
    switch (message.id) {
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette();
    case WM_PALETTECHANGED:
        OnPaletteChanged(reinterpret_cast<HWND>(message.wParam));
        return 0;
    default:
        return CMsgHook::WindowProc(message);
    }
}

void CPalMsgHandler::OnPaletteChanged(HWND changedBy)
{
    // Answering one's own change would never end.
    if (changedBy != HookedWindow()->Handle())
        DoRealizePalette(false);
}

BOOL CPalMsgHandler::OnQueryNewPalette()
{
    DoRealizePalette(true);
    return TRUE;
}

void CPalMsgHandler::OnSetFocus()
{
    SetForegroundWindow(HookedWindow()->Handle());
    DoRealizePalette(true);
    Default();
}

UINT CPalMsgHandler::DoRealizePalette(bool foreground)
{
    if (!palette_ || !*palette_)
        return 0;

    const CClientDC dc(HookedWindow()->Handle());
    HPALETTE previous = SelectPalette(dc, palette_->get(), !foreground);
    const UINT changed = RealizePalette(dc);
    SelectPalette(dc, previous, TRUE);

    if (changed == 0 || changed == GDI_ERROR)
        return 0;
    HookedWindow()->Invalidate(false);
    return changed;
}
