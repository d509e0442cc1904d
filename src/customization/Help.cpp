#include "customization/Help.h"

#include "framework/Handles.h"
#include "framework/Registry.h"
#include "framework/TopLevelWnd.h"
#include "framework/WinApp.h"

#include <htmlhelp.h>

namespace {

using HtmlHelpFunction = decltype(HtmlHelpA);

/// The control stays loaded for good: its window outlives the call, and may outlive the applet.
HtmlHelpFunction* LoadHtmlHelp()
{
    constexpr const char* kHelpControl = R"(CLSID\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\InprocServer32)";

    HMODULE control = nullptr;
    if (const auto registered = ReadRegistryText(HKEY_CLASSES_ROOT, kHelpControl, nullptr))
        control = LoadLibraryExA(registered->c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!control)
        control = LoadLibraryExA("hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return control ? FindExport<HtmlHelpFunction>(control, "HtmlHelpA") : nullptr;
}

} // namespace

HWND OpenHelpTopic(std::string_view topic)
{
    static HtmlHelpFunction* const htmlHelp = LoadHtmlHelp();
    if (!htmlHelp)
        return nullptr;
    HWND viewer =
        htmlHelp(AfxGetMainWnd(), std::string("tvqorcpl.chm::/").append(topic).c_str(), HH_DISPLAY_TOPIC, 0);
    // Wine's viewer keeps its window's handle until that window is closed. Were it destroyed along with
    // its owner, as the administration sheet is at the switch to the new administrator, the viewer would
    // answer every later topic with the dead window, and show none of them.
    CTopLevelWnd::CloseWithOwner(viewer);
    return viewer;
}
