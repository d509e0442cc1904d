// What the dialog templates have in common.
#pragma once

#include <windows.h>

#include <commctrl.h>

#define IDC_STATIC (-1)
#define ID_HELP    57670 // the window layer's kHelpCommand

// The window layer centres a dialog and shows it.
#define DIALOG_STYLE (DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)
#define PAGE_STYLE   (DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION)
// A sheet sizes its pages in its own font, "MS Shell Dlg", so a page in any other font is cut off at the
// right where that font is wider (as "MS Sans Serif" is under Wine). On Windows both are the same face.
#define DIALOG_FONT 8, "MS Shell Dlg"

// Every wizard page is 300 x 200 with the picture across its top. Its own controls lie between x = 7 and
// x = 293, from y = 46 down to y = 195.
#define WIZARD_PAGE_SIZE 0, 0, 300, 200
#define WIZARD_HEADER    LTEXT "", IDC_WIZ_HEADER, 0, 0, 300, 37

#define ETCHED_LINE(id, x, y, width) CONTROL "", id, "Static", SS_ETCHEDHORZ, x, y, width, 1
