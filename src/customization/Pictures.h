// Which picture heads the wizards and the About page. Whatever does not load gives way, without a word,
// to the next choice and in the end to the applet's own.
#pragma once

#include "support/StaticImageCtrl.h"

#include <string_view>

/// A calling program's own header picture: a bitmap resource of one of its modules. It holds for every
/// wizard until the applet is unloaded.
void SetNewContactImageSource(std::string_view module, int bitmapId);

/// The picture file that a customisation value names, while a customisation is in force; else the bitmap.
void SetCustomImage(CStaticImageCtrl& control, UINT bitmapId, const char* valueName);

void SetNewContactImage(CStaticImageCtrl& control);
void SetAboutImage(CStaticImageCtrl& control);

[[nodiscard]] HICON LoadAppletIcon();
