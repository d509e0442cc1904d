#pragma once

#include "contactsheet/EditContactPage.h"
#include "framework/ListCtrl.h"

/// "Konten": the accounts in the contact's user parameter data, each in the row of its index. A change is
/// stored at once, so the sheet's Cancel does not undo it.
class CEditContactAccounts : public CEditContactPage {
public:
    explicit CEditContactAccounts(const qor::Contact& contact);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;

    void OnBnClickedNew();
    void OnBnClickedEdit();
    void OnBnClickedRemove();

    void InitList();
    void FillList();
    void UpdateButtons();

    [[nodiscard]] qor::Segments Accounts() const { return contact_.GetUpd().GetAccounts(); }
    void StoreAndRefill();

    CListCtrl list_;
};
