// The administration sheet's pages.
#pragma once

#define IDD_CONTACTS              155
// 3, 5 and 6 are also the values of IDABORT, IDIGNORE and IDYES, so they mean these buttons only
// on this page.
#define IDC_CONTACTS_NEW          3
#define IDC_CONTACTS_EDIT         5
#define IDC_CONTACTS_REMOVE       6
#define IDC_CONTACTS_LIST         1000
#define IDC_CONTACTS_SYNCHRONISE  1008
#define IDC_CONTACTS_CHANGE_PIN   1012
#define IDC_CONTACTS_MORE_ACTIONS 1013
#define IDC_CONTACTS_LOCK         1045
