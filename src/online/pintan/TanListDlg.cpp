/*
 * Fills in what the TAN list dialogs have in common and gives their OnOK handlers the checks for
 * compulsory edits. A failed check tells the user, moves the focus to the edit and returns false,
 * upon which the handler must leave the dialog open.
 */
#include "online/pintan/TanListDlg.h"

#include "framework/WinApp.h"
#include "res/ids/PinTan.h"
#include "res/ids/Strings.h"

CTanListDlg::CTanListDlg(UINT templateId, std::string contactName, bool askListNumber, HWND parent)
    : CDialog(templateId, parent), contactName_(std::move(contactName)), askListNumber_(askListNumber)
{}

void CTanListDlg::OnInitDialog()
{
    SetDlgItemText(IDC_PIN_TAN_CONTACT, contactName_);
    ShowDlgItems({IDC_TAN_LIST_NUMBER_LABEL, IDC_TAN_LIST_NUMBER}, askListNumber_);
}

bool CTanListDlg::ReadListNumber()
{
    // If the number is not wanted, this succeeds and listNumber_ stays empty.
    return !askListNumber_ || ReadRequired(IDC_TAN_LIST_NUMBER, listNumber_, IDS_TAN_LIST_NUMBER_MISSING);
}

bool CTanListDlg::ReadRequired(UINT edit, std::string& text, UINT whenEmpty)
{
    text = GetDlgItemText(edit);
    if (text.empty()) {
        AfxMessageBox(whenEmpty, MB_ICONEXCLAMATION);
        FocusDlgItem(edit);
    }
    return !text.empty();
}
