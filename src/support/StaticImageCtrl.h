#pragma once

#include "support/Dib.h"
#include "support/PalMsgHandler.h"

/// A static that shows one picture at its own size. It is loaded once, after SubclassDlgItem; a load that
/// fails leaves it empty.
class CStaticImageCtrl : public CStatic {
public:
    bool LoadFromResource(UINT bitmapId);
    bool LoadFromResourceOf(HINSTANCE module, UINT bitmapId);
    bool LoadFromFile(const std::string& path);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    LRESULT OnPaint();
    bool HookPaletteIf(bool loaded);

    CDib picture_;
    CPalMsgHandler paletteHandler_;
};
