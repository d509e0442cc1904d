#pragma once

#include "contactsheet/EditContactPage.h"
#include "framework/ListCtrl.h"

#include <functional>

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
    /// Runs one change of the user's, and lists the accounts anew after it has changed something or failed.
    /// False from `change` when it has changed nothing.
    void ChangeAccounts(const std::function<bool()>& change);

    CListCtrl list_;
};
