// The account dialog.
#pragma once

#define IDD_EDIT_ACCOUNT           186
// The dialog finds its controls by these numbers, so they have to be unique within it, not beyond.
#define IDC_ACCOUNT_PRODUCT        1010
#define IDC_ACCOUNT_CURRENCY_CODE  1011
#define IDC_ACCOUNT_BANK_CODE      1023
#define IDC_ACCOUNT_CUSTOMER_ID    1027
#define IDC_ACCOUNT_NUMBER         1064
#define IDC_ACCOUNT_EURO           1066
#define IDC_ACCOUNT_OTHER_CURRENCY 1067
#define IDC_ACCOUNT_HOLDER         1068
