// Icons and bitmaps.
#pragma once

#define IDB_CONTACT_LIST  159
#define IDB_WIZARD_HEADER 172
#define IDB_ABOUT         173

// Windows finds a resource by type and number, so these have to be unique among icons only.
#define IDI_TAN_LIST   201
#define IDI_ONLINE     2061
#define IDI_ONLINE_PIN 2062
#define IDI_CHANGE_PIN 32546
#define IDI_APPLET     32548
#define IDI_ACTIONS    32551
#define IDI_ACCOUNT    32552
