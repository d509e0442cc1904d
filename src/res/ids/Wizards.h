// The pages of the three wizards, and the controls that several of them have.
#pragma once

#define IDC_WIZ_HEADER 1056

// A new contact, in the sheet's order.
#define IDD_WIZ_WELCOME      144
#define IDD_WIZ_SELECT       133
#define IDD_WIZ_KEY_FILE     136
#define IDD_WIZ_CHIPCARD     142
#define IDD_WIZ_PIN_ENTRY    211
#define IDD_WIZ_PIN_CLASS2   212
#define IDD_WIZ_SEL_CONTACT  189
#define IDD_WIZ_BANK_ID      215
#define IDD_WIZ_USER_ID      135
#define IDD_WIZ_HBCI_VERSION 180
#define IDD_WIZ_IP_ADDRESS   137
#define IDD_WIZ_BANK_KEYS    153
#define IDD_WIZ_USER_KEYS    141
#define IDD_WIZ_INI_LETTER   154
#define IDD_WIZ_SAVE_CONTACT 188
#define IDD_WIZ_SYNCHRONIZE  187
#define IDD_WIZ_FINISH       143
#define IDD_WIZ_VERIFY_HASH  139

// Changing the keys.
#define IDD_WIZ_CHANGE_KEY_WELCOME  185
#define IDD_WIZ_CHANGE_KEY_GENERATE 183
#define IDD_WIZ_CHANGE_KEY_SEND     184
#define IDD_WIZ_CHANGE_KEY_FINISH   182
#define IDD_WIZ_CHANGE_KEY_ERROR    181

// Locking the keys.
#define IDD_WIZ_LOCK_KEY_WELCOME 175
#define IDD_WIZ_LOCK_KEY_MEDIA   176
#define IDD_WIZ_LOCK_KEY_SURE    177
#define IDD_WIZ_LOCK_KEY_FINISH  178
#define IDD_WIZ_LOCK_KEY_ERROR   179

// The protocol versions, here and in the contact sheet's version dialog.
#define IDC_VERSION_201 1051
#define IDC_VERSION_210 1052
#define IDC_VERSION_220 1053
#define IDC_VERSION_300 1054
#define IDC_VERSION_400 1055
