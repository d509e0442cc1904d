#include "support/StaticLink.h"

#include "framework/Files.h"

namespace {

constexpr INT_PTR kLastShellError = 32;

bool ShowsText(HWND control)
{
    const BYTE kind = LOBYTE(GetWindowLongPtrA(control, GWL_STYLE));
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
}

CFont Underlined(HFONT font)
{
    // A control that has been given no font draws with the system's.
    LOGFONTA description{};
    GetObjectA(font ? font : GetStockObject(SYSTEM_FONT), sizeof description, &description);
    description.lfUnderline = TRUE;
    return CFont(CreateFontIndirectA(&description));
}

/// The hand of Windows' help viewer, or null. A copy, because the original goes with its module.
HCURSOR LoadLinkCursor()
{
    constexpr WORD kHandCursor = 106;
    const std::string viewer = JoinPath(WindowsFolder(), "winhlp32.exe");
    const UniqueModule resources(LoadLibraryExA(viewer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    HCURSOR hand = resources ? LoadCursorA(resources.get(), MAKEINTRESOURCEA(kHandCursor)) : nullptr;
    return hand ? CopyIcon(hand) : nullptr;
}

} // namespace

INT_PTR OpenLink(const std::string& link)
{
    if (link.empty())
        return 0;
    return reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, "open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

CStaticLink::~CStaticLink()
{
    if (Handle() && underlineFont_)
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(ownFont_), FALSE);
}

const MessageMap& CStaticLink::GetMessageMap() const
{
    using Self = CStaticLink;
    static const MessageMap map{
        on::Request(WM_NCHITTEST, &Self::OnNcHitTest),
        on::Request(WM_LBUTTONDOWN, &Self::OnLButtonDown),
        on::Request(WM_SETCURSOR, &Self::OnSetCursor),
    };
    return map;
}

HBRUSH CStaticLink::CtlColor(HDC dc)
{
    if (!ShowsText(Handle()))
        return nullptr;
    if (!underlineFont_) {
        ownFont_ = reinterpret_cast<HFONT>(Send(WM_GETFONT));
        underlineFont_ = Underlined(ownFont_);
        // Wine's static selects its own font after this request, not before it.
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(underlineFont_.get()), FALSE);
    }

    SelectObject(dc, underlineFont_.get());
    SetTextColor(dc, color_);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void CStaticLink::PostNcDestroy()
{
    if (lifetime_ == Lifetime::DeleteOnDestroy)
        delete this;
}

LRESULT CStaticLink::OnNcHitTest()
{
    // A static would let the mouse through to its parent.
    return HTCLIENT;
}

LRESULT CStaticLink::OnLButtonDown()
{
    if (link_.empty())
        link_ = GetWindowText();
    if (link_.empty())
        return 0;

    if (OpenLink(link_) > kLastShellError) {
        color_ = kVisitedColor;
        Invalidate();
    } else {
        MessageBeep(MB_OK);
    }
    return 0;
}

LRESULT CStaticLink::OnSetCursor()
{
    // Tried once, and kept for the life of the process.
    static const HCURSOR hand = LoadLinkCursor();
    if (!hand)
        return FALSE;
    SetCursor(hand);
    return TRUE;
}
