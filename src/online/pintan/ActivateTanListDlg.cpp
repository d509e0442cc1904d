/*
 * Asks for the TANs that activate a new TAN list, showing only the edits that the caller's
 * questions call for. The entries are kept once OK has accepted them, for the caller to fetch.
 */
#include "online/pintan/ActivateTanListDlg.h"

#include "res/ids/PinTan.h"
#include "res/ids/Strings.h"

CActivateTanListDlg::CActivateTanListDlg(std::string contactName, Questions questions, HWND parent)
    : CTanListDlg(IDD_ACTIVATE_TAN_LIST, std::move(contactName), questions.listNumber, parent),
      questions_(questions)
{}

void CActivateTanListDlg::OnInitDialog()
{
    CTanListDlg::OnInitDialog();
    ShowDlgItems({IDC_NEW_LIST_TAN_LABEL, IDC_NEW_LIST_TAN}, questions_.newListTan);
    ShowDlgItems({IDC_OLD_LIST_TAN_LABEL, IDC_OLD_LIST_TAN}, questions_.oldListTan);
    // The note takes the place of both TAN edits when neither is asked for.
    ShowDlgItem(IDC_TWO_STEP_NOTE, !questions_.newListTan && !questions_.oldListTan);
}

void CActivateTanListDlg::OnOK()
{
    if (!ReadListNumber())
        return;
    if (questions_.newListTan && !ReadRequired(IDC_NEW_LIST_TAN, newListTan_, IDS_TAN_MISSING))
        return;

    // It may stay empty: somebody's first list has no predecessor.
    oldListTan_ = GetDlgItemText(IDC_OLD_LIST_TAN);
    EndDialog(IDOK);
}
