/*
 * Closes with OK as soon as the list number has been entered, or at once if none was asked for.
 */
#include "online/pintan/BlockTanListDlg.h"

#include "res/ids/PinTan.h"

CBlockTanListDlg::CBlockTanListDlg(std::string contactName, bool askListNumber, HWND parent)
    : CTanListDlg(IDD_BLOCK_TAN_LIST, std::move(contactName), askListNumber, parent)
{}

void CBlockTanListDlg::OnOK()
{
    if (ReadListNumber())
        EndDialog(IDOK);
}
