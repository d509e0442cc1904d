#include "framework/PropertySheet.h"

#include "framework/Resources.h"

#include <algorithm>

namespace {

/// The sheet's callback has no argument for the object; it is handed over here, for the length of one call.
CPropertySheet* sheetBeingCreated = nullptr;

/// The frame's template is either of the two kinds, which keep their style in different places.
DWORD& StyleOf(DLGTEMPLATE& frame)
{
    constexpr DWORD kExtendedSignature = 0xFFFF0001;
    constexpr size_t kExtendedStyleIndex = 3;
    auto* words = reinterpret_cast<DWORD*>(&frame);
    return words[0] == kExtendedSignature ? words[kExtendedStyleIndex] : words[0];
}

} // namespace

CPropertySheet::CPropertySheet(std::string caption, HWND parent, DWORD flags)
    : CTopLevelWnd(parent), caption_(std::move(caption)), flags_(flags)
{}

void CPropertySheet::AddPage(CPropertyPage& page)
{
    page.sheet_ = this;
    pages_.push_back(&page);
}

int CPropertySheet::GetPageIndex(PageId id) const noexcept
{
    return static_cast<int>(std::find_if(pages_.begin(), pages_.end(),
                                         [id](const CPropertyPage* page) { return page->Id() == id; }) -
                            pages_.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return dynamic_cast<CPropertyPage*>(FromHandle(reinterpret_cast<HWND>(Send(PSM_GETCURRENTPAGEHWND))));
}

void CPropertySheet::SetWizardButtons(WizardButtons buttons)
{
    PostMessageA(Handle(), PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(buttons));
}

void CPropertySheet::PressNext()
{
    PostMessageA(Handle(), PSM_PRESSBUTTON, PSBTN_NEXT, 0);
}

void CPropertySheet::CreateFrame(HWND owner)
{
    std::vector<PROPSHEETPAGEA> pages;
    pages.reserve(pages_.size());
    for (CPropertyPage* page : pages_)
        pages.push_back(page->Describe());

    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = flags_ | PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USECALLBACK | PSH_NOCONTEXTHELP;
    header.hwndParent = owner;
    header.hInstance = ThisModule();
    header.pszCaption = caption_.c_str();
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = startPage_ < GetPageCount() ? startPage_ : 0;
    header.ppsp = pages.data();
    header.pfnCallback = SheetCallback;

    accepted_ = false;
    sheetBeingCreated = this;
    PropertySheetA(&header);
    sheetBeingCreated = nullptr;

    if (Handle() && !IsEnding())
        OnInitDialog();
}

int CALLBACK CPropertySheet::SheetCallback(HWND window, UINT event, LPARAM lParam) noexcept
{
    if (event == PSCB_PRECREATE)
        StyleOf(*reinterpret_cast<DLGTEMPLATE*>(lParam)) &= ~DWORD{WS_VISIBLE};

    if (event == PSCB_INITIALIZED) {
        CPropertySheet& sheet = *std::exchange(sheetBeingCreated, nullptr);
        try {
            sheet.Attach(window);
        } catch (...) {
            sheet.Fail(std::current_exception());
        }
    }
    return 0;
}

bool CPropertySheet::TranslateDialogMessage(MSG& message)
{
    return Send(PSM_ISDIALOGMESSAGE, 0, &message) != FALSE;
}

std::optional<int> CPropertySheet::OwnResult() const
{
    // A modeless sheet tells of OK, Finish and Cancel by having no current page any more.
    if (Send(PSM_GETCURRENTPAGEHWND) != 0)
        return std::nullopt;
    return accepted_ ? IDOK : IDCANCEL;
}

void CPropertySheet::OnHelpTopic()
{
    if (CPropertyPage* page = GetActivePage())
        page->OnHelpTopic();
}

Reply CPropertySheet::WindowProc(const Message& message)
{
    // The sheet itself turns its Help button into a notification for the active page.
    if (message.id == WM_COMMAND && message.wParam == IDHELP)
        return std::nullopt;
    return CTopLevelWnd::WindowProc(message);
}
