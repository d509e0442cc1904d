#include "framework/PropertyPage.h"

#include "framework/PropertySheet.h"
#include "framework/Resources.h"

void CPropertyPage::EndDialog(int result) noexcept
{
    sheet_->EndDialog(result);
}

PROPSHEETPAGEA CPropertyPage::Describe()
{
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof page;
    page.dwFlags = help_ == HelpButton::Enabled ? PSP_HASHELP : PSP_DEFAULT;
    page.hInstance = ThisModule();
    page.pszTemplate = MAKEINTRESOURCEA(id_);
    page.pfnDlgProc = DialogProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

// Its only task is to bind the window: from then on the messages come through CWnd.
INT_PTR CALLBACK CPropertyPage::DialogProc(HWND window, UINT message, WPARAM /*wParam*/,
                                           LPARAM lParam) noexcept
{
    if (message != WM_INITDIALOG)
        return FALSE;

    auto& page = *reinterpret_cast<CPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    try {
        page.Attach(window);
        if (!page.sheet_->IsEnding())
            page.OnInitDialog();
    } catch (...) {
        page.sheet_->Fail(std::current_exception());
    }
    return TRUE;
}

Reply CPropertyPage::WindowProc(const Message& message)
{
    // The operation ends at the call that failed; the page may not even have been filled.
    if (sheet_->HasFailed())
        return std::nullopt;
    if (const Reply reply = CWnd::WindowProc(message))
        return reply;

    if (AsksForHelp(message)) {
        OnHelpTopic();
        return TRUE;
    }
    if (message.id == WM_NOTIFY)
        return OnSheetNotification(reinterpret_cast<const NMHDR*>(message.lParam)->code);
    return std::nullopt;
}

Reply CPropertyPage::OnSheetNotification(UINT code)
{
    switch (code) {
    case PSN_SETACTIVE:
        // An ending wizard must not travel on: its pages act on the medium as they become active.
        return sheet_->IsEnding() || OnSetActive() || sheet_->IsEnding() ? 0 : -1;
    case PSN_KILLACTIVE:
        return !OnKillActive();
    case PSN_APPLY:
        OnOK();
        sheet_->accepted_ = true;
        return PSNRET_NOERROR;
    case PSN_QUERYCANCEL:
        return !OnQueryCancel();
    case PSN_HELP:
        OnHelpTopic();
        return 0;
    case PSN_WIZBACK:
        return OnWizardBack();
    case PSN_WIZNEXT:
        return OnWizardNext();
    case PSN_WIZFINISH:
        sheet_->accepted_ = OnWizardFinish();
        return !sheet_->accepted_;
    default:
        return std::nullopt;
    }
}
