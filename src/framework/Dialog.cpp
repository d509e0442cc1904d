#include "framework/Dialog.h"

#include "framework/Resources.h"

void CDialog::CreateFrame(HWND owner)
{
    CreateDialogParamA(ThisModule(), MAKEINTRESOURCEA(templateId_), owner, DialogProc,
                       reinterpret_cast<LPARAM>(this));
}

// Its only task is to bind the window: from then on the messages come through CWnd.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) noexcept
{
    if (message != WM_INITDIALOG)
        return FALSE;

    auto& dialog = *reinterpret_cast<CDialog*>(lParam);
    try {
        dialog.Attach(window);
        dialog.OnInitDialog();
    } catch (...) {
        dialog.Fail(std::current_exception());
    }
    return TRUE;
}

Reply CDialog::WindowProc(const Message& message)
{
    if (const Reply reply = CTopLevelWnd::WindowProc(message))
        return reply;
    if (message.id != WM_COMMAND || (message.wParam != IDOK && message.wParam != IDCANCEL))
        return std::nullopt;

    if (message.wParam == IDOK)
        OnOK();
    else
        OnCancel();
    return 0;
}
