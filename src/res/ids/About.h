// The About page.
#pragma once

// Has to be unique among dialogs only: the bitmap IDB_CONTACT_LIST has the number 159 as well.
#define IDD_ABOUT              159
#define IDC_ABOUT_LOGO         1037
#define IDC_ABOUT_TRACE        1042
#define IDC_ABOUT_COMPONENTS   1054
#define IDC_ABOUT_LINK         1055
#define IDC_ABOUT_SHOW_LOG     1081
#define IDC_ABOUT_COPYRIGHT_1  1104
#define IDC_ABOUT_COPYRIGHT_2  1105
#define IDC_ABOUT_SWITCH_ADMIN 1110

#define IDR_SIGNER_CERTIFICATE 3504
