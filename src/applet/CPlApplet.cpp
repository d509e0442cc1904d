#include "applet/CPlApplet.h"

#include "applet/QorCPlApplet.h"
#include "customization/Customization.h"
#include "framework/ActivationScope.h"
#include "support/ErrorBox.h"

#include <new>

namespace {

constexpr LONG_PTR kAppletCount = 1;

CQorCPlApplet theApp;

const char* AsText(LPARAM parameter)
{
    return reinterpret_cast<const char*>(parameter);
}

LONG_PTR Answer(HWND host, UINT message, LPARAM lParam1, LPARAM lParam2)
{
    switch (message) {
    case CPL_INIT:
        return theApp.OnCplInit();
    case CPL_GETCOUNT:
        return kAppletCount;
    case CPL_INQUIRE:
        // A host that gives no record for the answer gets that of a message that is not understood.
        if (!lParam2)
            return 1;
        return theApp.OnCplInquire(*reinterpret_cast<CPLINFO*>(lParam2));
    case CPL_DBLCLK:
        // The Control Panel passes the applet's number here, which is 0; a program may pass a name.
        ChooseCustomizationName(AsText(lParam1));
        return theApp.OnCplDblClk(host);
    case CPL_STOP:
        return theApp.OnCplStop();
    case CPL_EXIT:
        return theApp.OnCplExit();
    case CPL_STARTWPARMSA:
        ChooseCustomizationName(AsText(lParam1));
        return theApp.OnCplStartWithParams(AsText(lParam2));
    case CPL_STARTWPARMSW:
        // Some hosts send this without a string ahead of a double click, which follows only if it is
        // declined.
        return lParam2 != 0;
    default:
        return 1;
    }
}

} // namespace

LONG_PTR APIENTRY CPlApplet(HWND host, UINT message, LPARAM lParam1, LPARAM lParam2) noexcept
{
    const ActivationScope manifest;
    InitCommonControls();
    try {
        return Answer(host, message, lParam1, lParam2);
    } catch (const _com_error& error) {
        ShowComError(error);
    } catch (const std::bad_alloc&) {
        ShowComError(_com_error(E_OUTOFMEMORY));
    } catch (...) {
        ShowComError(_com_error(E_UNEXPECTED));
    }
    return 0;
}
