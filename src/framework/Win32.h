// The one way into the Windows headers.
//
// The applet calls the 8-bit forms of the Windows functions by their full names. The macros that
// would rename members of our classes to those names end here.
#pragma once

#include <windows.h>

#include <comdef.h>
#include <commctrl.h>
#include <shlobj.h>
#include <shlwapi.h>

#undef CreateDialog
#undef GetDlgItemText
#undef GetWindowText
#undef SetDlgItemText
#undef SetWindowText
