#include "admin/HBCIAdminDlg.h"

#include "components/CardTerminal.h"
#include "customization/Customization.h"
#include "customization/Help.h"
#include "customization/Pictures.h"
#include "framework/Resources.h"
#include "res/ids/Strings.h"

const MessageMap& CHBCIAdminDlg::GetMessageMap() const
{
    using Self = CHBCIAdminDlg;
    static const MessageMap map{
        on::Request(WM_KICKIDLE, &Self::OnKickIdle),
        on::Message(WM_PAINT, &Self::PaintCopyright),
    };
    return map;
}

CHBCIAdminDlg::CHBCIAdminDlg(HWND parent) : CPropertySheet(LoadText(IDS_ADMIN_CAPTION), parent, PSH_HASHELP)
{
    // Nothing is asked of the manager, and the sheet does without it: it is only given the chance to start.
    (void)qor::TryCreate<qor::CardTerminalManager>(progid::kCardTerminalManager);

    AddPage(contactsPage_);
    AddPage(aboutPage_);
}

void CHBCIAdminDlg::OnInitDialog()
{
    Send(WM_SETICON, ICON_SMALL, LoadAppletIcon());
}

void CHBCIAdminDlg::OnHelpTopic()
{
    OpenHelpTopic(topic::kAdmin);
}

LRESULT CHBCIAdminDlg::OnKickIdle()
{
    const CPropertyPage* page = GetActivePage();
    return page ? SendMessageA(page->Handle(), WM_KICKIDLE, 0, 1) : 0;
}

void CHBCIAdminDlg::PaintCopyright()
{
    if (!IsCopyrightShown())
        return;

    // The window's coordinates begin above the caption, which brings the line up beside the buttons.
    constexpr std::string_view kLine = "© Tallisvane AG";
    const CWindowDC dc(Handle());
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TextOutA(dc, 10, GetClientRect().bottom + 2, kLine.data(), static_cast<int>(kLine.size()));
}
