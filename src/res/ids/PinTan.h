// The dialogs of the PIN/TAN jobs, and the TAN usage report.
#pragma once

// The three dialogs share this number, which lets CTanListDlg fill in the name for both of its
// derived dialogs.
#define IDC_PIN_TAN_CONTACT 1028

#define IDD_CHANGE_ONLINE_PIN     205
// These three have the same values as the IDC_CHANGE_PIN edits, so one dialog cannot hold both
// sets.
#define IDC_ONLINE_PIN_NEW        1018
#define IDC_ONLINE_PIN_REPETITION 1019
#define IDC_ONLINE_PIN_OLD        1082

#define IDD_ACTIVATE_TAN_LIST     207
#define IDD_BLOCK_TAN_LIST        208
#define IDC_TAN_LIST_NUMBER       1088
#define IDC_NEW_LIST_TAN          1089
#define IDC_OLD_LIST_TAN          1090
#define IDC_TAN_LIST_INSTRUCTIONS 1091
#define IDC_NEW_LIST_TAN_LABEL    1093
#define IDC_TAN_LIST_NUMBER_LABEL 1094
#define IDC_OLD_LIST_TAN_LABEL    1095
#define IDC_TWO_STEP_NOTE         1124

#define IDR_TAN_USAGE_REPORT 209
