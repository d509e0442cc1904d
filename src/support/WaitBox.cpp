/*
 * Paints a framed text straight onto the owner's client area for as long as the object lives.
 * Construction loads the string and draws at once; destruction only invalidates the owner.
 */
#include "support/WaitBox.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"

#include <algorithm>

namespace {

constexpr LONG kMinWidth = 256;
constexpr LONG kHeight = 128;

// A client area of 1000 by 600 gives width 800, left 100 and top 236. Below a width of 320 the
// minimum applies, so left turns negative under 256.
RECT BoxCenteredIn(const RECT& client)
{
    const LONG width = std::max((client.right - client.left) * 8 / 10, kMinWidth);
    const LONG left = (client.right + client.left - width) / 2;
    const LONG top = (client.top + client.bottom - kHeight) / 2;
    return {left, top, left + width, top + kHeight};
}

} // namespace

CWaitBox::CWaitBox(CWnd& owner, UINT stringId) : owner_(owner)
{
    Draw(LoadText(stringId));
}

CWaitBox::~CWaitBox()
{
    owner_.Invalidate();
}

void CWaitBox::Draw(const std::string& text) const
{
    const CClientDC dc(owner_.Handle());
    RECT box = BoxCenteredIn(owner_.GetClientRect());
    FillRect(dc, &box, GetSysColorBrush(COLOR_INFOBK));
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    InflateRect(&box, -4, -4);
    // Together with the deflation this leaves 6 pixels at the left and top, 2 at the right and
    // bottom.
    OffsetRect(&box, 2, 2);
    SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);

    // The caller is about to block, and GDI would keep the drawing in its batch meanwhile.
    GdiFlush();
}
