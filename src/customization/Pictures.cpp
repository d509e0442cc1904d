#include "customization/Pictures.h"

#include "customization/Customization.h"
#include "framework/Resources.h"
#include "res/ids/Pictures.h"

namespace {

std::string newContactImageModule;
int newContactImageId = 0;

bool LoadCallersImage(CStaticImageCtrl& control)
{
    if (newContactImageModule.empty() || !IS_INTRESOURCE(newContactImageId))
        return false;
    // The path comes from a start string: its resources are wanted, and none of its code may run.
    const UniqueModule module(
        LoadLibraryExA(newContactImageModule.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return module && control.LoadFromResourceOf(module.get(), newContactImageId);
}

} // namespace

void SetNewContactImageSource(std::string_view module, int bitmapId)
{
    newContactImageModule = module.substr(0, MAX_PATH);
    newContactImageId = bitmapId;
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
