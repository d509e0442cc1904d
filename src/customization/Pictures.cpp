#include "customization/Pictures.h"

#include "customization/Customization.h"
#include "framework/Resources.h"
#include "res/ids/Pictures.h"

#include <utility>

namespace {

std::string NewContactImageModule;
int NewContactImageId = 0;
/// Every page of every wizard shows the picture, so its module is loaded once. It is not freed when the
/// applet is unloaded, for that must not free libraries.
HMODULE pictureModule = nullptr;

bool LoadCallersImage(CStaticImageCtrl& control)
{
    if (NewContactImageModule.empty() || !IS_INTRESOURCE(NewContactImageId))
        return false;
    // The path comes from a start string: its resources are wanted, and none of its code may run.
    if (!pictureModule)
        pictureModule = LoadLibraryExA(NewContactImageModule.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return pictureModule && control.LoadFromResourceOf(pictureModule, NewContactImageId);
}

} // namespace

void SetNewContactImageSource(std::string_view module, int bitmapId)
{
    // A later start may name another module, whose pictures the one loaded before does not have.
    if (pictureModule)
        FreeLibrary(std::exchange(pictureModule, nullptr));
    NewContactImageModule = module.substr(0, MAX_PATH);
    NewContactImageId = bitmapId;
}

void SetCustomImage(CStaticImageCtrl& control, UINT bitmapId, const char* valueName)
{
    const std::string file = CustomizationName().empty() ? "" : GetCustomizationValue(valueName);
    if (file.empty() || !control.LoadFromFile(file))
        control.LoadFromResource(bitmapId);
}

void SetNewContactImage(CStaticImageCtrl& control)
{
    if (!LoadCallersImage(control))
        SetCustomImage(control, IDB_WIZARD_HEADER, "ImgNewContact");
}

void SetAboutImage(CStaticImageCtrl& control)
{
    SetCustomImage(control, IDB_ABOUT, "ImgAbout");
}

HICON LoadAppletIcon()
{
    return LoadIconA(ThisModule(), MAKEINTRESOURCEA(IDI_APPLET));
}
