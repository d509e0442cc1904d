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
    picture_.Draw(CPaintDC(Handle()));
    return 0;
}
