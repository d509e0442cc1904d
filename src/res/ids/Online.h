// The online window, the PIN change and the INI letter.
#pragma once

#define IDD_ONLINE           2007
#define IDC_ONLINE_COPYRIGHT 1103
#define IDC_ONLINE_CLOSE     2004
#define IDC_ONLINE_LOG       2056
#define IDC_ONLINE_CONTACT   2058
#define IDC_ONLINE_ACTION    2059
