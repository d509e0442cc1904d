#pragma once

#include "framework/Dialog.h"

/// What the dialogs about a TAN list share: the contact's name, and the list's number if the bank wants it.
class CTanListDlg : public CDialog {
public:
    /// Empty when it was not asked.
    [[nodiscard]] const std::string& GetListNumber() const noexcept { return listNumber_; }

protected:
    CTanListDlg(UINT templateId, std::string contactName, bool askListNumber, HWND parent);

    void OnInitDialog() override;

    // False, after a word with the user, when the edit is empty.
    [[nodiscard]] bool ReadListNumber();
    [[nodiscard]] bool ReadRequired(UINT edit, std::string& text, UINT whenEmpty);

private:
    std::string contactName_;
    bool askListNumber_;
    std::string listNumber_;
};
