// The controls of the new-contact wizard's pages that exchange keys with the bank.
#pragma once

// IDD_WIZ_BANK_KEYS
#define IDC_BANK_KEYS_ONLINE    1020
#define IDC_BANK_KEYS_IMPORT    1021
#define IDC_BANK_KEYS_KEEP      1022
#define IDC_BANK_KEYS_PATH      1015
#define IDC_BANK_KEYS_BROWSE    1014
#define IDC_BANK_KEYS_KEEP_HINT 1059

// IDD_WIZ_VERIFY_HASH
#define IDC_VERIFY_HASH 1005

// IDD_WIZ_INI_LETTER
#define IDC_INI_LETTER_MAKE 1007
