/*
 * Declares the dialog that collects the TANs and, if needed, the number of a new list.
 */
#pragma once

#include "online/pintan/TanListDlg.h"

/// "TAN-Liste freischalten"
class CActivateTanListDlg : public CTanListDlg {
public:
    // Each flag makes its edit visible. The new list's TAN and the number are then compulsory, the
    // old list's TAN is not.
    struct Questions {
        bool newListTan;
        bool oldListTan;
        bool listNumber;
    };

    CActivateTanListDlg(std::string contactName, Questions questions, HWND parent);

    // Empty when it was not asked.
    [[nodiscard]] const std::string& GetNewListTan() const noexcept { return newListTan_; }
    [[nodiscard]] const std::string& GetOldListTan() const noexcept { return oldListTan_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    Questions questions_;
    std::string newListTan_;
    std::string oldListTan_;
};
