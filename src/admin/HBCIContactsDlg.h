#pragma once

#include "admin/ContactsListCtrl.h"
#include "components/Contact.h"
#include "contactsheet/EditContactSheet.h"
#include "framework/PropertyPage.h"

/// "Homebanking Kontakte": lists the contacts and starts every action on one. It keeps no contact of its
/// own, but finds it again by the bank code and user id of its row.
class CHBCIContactsDlg : public CPropertyPage {
public:
    CHBCIContactsDlg();

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnHelpTopic() override;

    void OnNew();
    void OnRemove();
    void OnEdit() { EditSelectedContact(CEditContactSheet::StartOn::Contact); }
    void OnMoreActions() { EditSelectedContact(CEditContactSheet::StartOn::MoreActions); }
    void OnSynchronise();
    void OnChangePin();
    void OnLock();
    void OnColumnClick(const NMLISTVIEW& click);
    bool OnEndLabelEdit(const NMLVDISPINFOA& edit);
    void OnTimer();
    void OnDestroy();

    void EditSelectedContact(CEditContactSheet::StartOn start);
    /// Runs an action that may change the selected contact, and then lists the contacts anew.
    void WithSelectedContact(const std::function<void(const qor::Customer&)>& action);
    /// False when the reader's keypad is of no use, and the PIN has yet to be changed.
    [[nodiscard]] static bool ChangePinOnReader();

    void FillList();
    /// Leaves out a contact without a name.
    void AddContact(const qor::Customer& contact, int index, std::vector<CListCtrl::Row>& rows);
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
