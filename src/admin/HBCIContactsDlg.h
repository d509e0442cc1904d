#pragma once

#include "admin/ContactsListCtrl.h"
#include "components/Contact.h"
#include "framework/PropertyPage.h"

/// "Homebanking Kontakte": lists the contacts and starts every action on one. It keeps no contact of its
/// own, but finds it again by the bank code and user id of its row.
class CHBCIContactsDlg : public CPropertyPage {
public:
    CHBCIContactsDlg();

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnHelp() override;

    void OnNew();
    void OnRemove();
    void OnColumnClick(const NMLISTVIEW& click);
    bool OnEndLabelEdit(const NMLVDISPINFOA& edit);
    void OnTimer();
    void OnDestroy();

    void FillList();
    void AddContact(const qor::Customer& contact, int index);
    void UpdateButtons(int row);
    void UpdateButtonsForSelection();

    [[nodiscard]] int GetSelectedIndex() const { return list_.GetSelectedRow(); }
    /// Empty, after the error box, when the row's contact cannot be had any more.
    [[nodiscard]] qor::Customer GetContactAt(int row) const;
    [[nodiscard]] qor::Customer GetSelectedContact() const;

    CImageList images_;
    CContactsListCtrl list_{[this] { UpdateButtonsForSelection(); }};
    bool needsSynchronisation_ = false;
    bool noticeShown_ = false;
};
