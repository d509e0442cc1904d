#pragma once

#include "framework/ListCtrl.h"
#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Speicherplatz wählen". Skipped for a medium that holds only one contact.
class CWizSelContact : public CNewWizardPage {
public:
    explicit CWizSelContact(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void UpdateButtons();
    /// Tells the user when the slot is a contact's.
    [[nodiscard]] bool RefuseContactsSlot(int row) const;

    /// A row for each slot, in order. Its data is the number of the slot's communications service.
    CListCtrl slots_;
};
