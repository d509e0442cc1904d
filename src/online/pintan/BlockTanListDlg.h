/*
 * Declares a dialog that adds its own template and OK handling to CTanListDlg.
 */
#pragma once

#include "online/pintan/TanListDlg.h"

/// "TAN-Liste sperren"
class CBlockTanListDlg : public CTanListDlg {
public:
    CBlockTanListDlg(std::string contactName, bool askListNumber, HWND parent);

private:
    void OnOK() override;
};
