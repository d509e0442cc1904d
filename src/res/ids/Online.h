// The online window, the PIN change and the INI letter.
#pragma once

#define IDD_ONLINE           2007
#define IDC_ONLINE_COPYRIGHT 1103
#define IDC_ONLINE_CLOSE     2004
#define IDC_ONLINE_LOG       2056
#define IDC_ONLINE_CONTACT   2058
#define IDC_ONLINE_ACTION    2059

#define IDD_CHANGE_PIN            157
#define IDC_CHANGE_PIN_NEW        1018
#define IDC_CHANGE_PIN_REPETITION 1019
#define IDC_CHANGE_PIN_CONTACT    1028
#define IDC_CHANGE_PIN_OLD        1082

#define IDR_INI_LETTER 158
