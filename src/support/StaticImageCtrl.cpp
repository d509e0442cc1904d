#include "support/StaticImageCtrl.h"

#include "framework/Resources.h"

const MessageMap& CStaticImageCtrl::GetMessageMap() const
{
    static const MessageMap map{on::Request(WM_PAINT, &CStaticImageCtrl::OnPaint)};
    return map;
}

bool CStaticImageCtrl::LoadFromResource(UINT bitmapId)
{
    return LoadFromResourceOf(ThisModule(), bitmapId);
}

bool CStaticImageCtrl::LoadFromResourceOf(HINSTANCE module, UINT bitmapId)
{
    return HookPaletteIf(picture_.LoadResource(module, bitmapId));
}

bool CStaticImageCtrl::LoadFromFile(const std::string& path)
{
    return HookPaletteIf(picture_.Load(path));
}

bool CStaticImageCtrl::HookPaletteIf(bool loaded)
{
    if (loaded) {
        paletteHandler_.SetPalette(picture_.Palette());
        paletteHandler_.HookWindow(this);
    }
    return loaded;
}

LRESULT CStaticImageCtrl::OnPaint()
{
    // A static paints with its parent's clipping, which would let a large picture spill over the page.
    const CPaintDC dc(Handle());
    const RECT client = GetClientRect();
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    picture_.Draw(dc);
    return 0;
}
