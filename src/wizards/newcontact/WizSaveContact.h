#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Name des Kontakts"
class CWizSaveContact : public CNewWizardPage {
public:
    explicit CWizSaveContact(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    [[nodiscard]] std::string EnteredName() const;
    void OnEnChangeName();
    void UpdateButtons();
};
