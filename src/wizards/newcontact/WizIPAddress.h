#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Internet-Adresse"
class CWizIPAddress : public CNewWizardPage {
public:
    explicit CWizIPAddress(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void InitFromMedium();
    void OnBnClickedImport();
    void ShowAddress();
    void ParseAddress();
    void UpdateButtons();
    void UpdateMedium();

    /// What was last read from the medium or written to it.
    Communications onMedium_;
    Communications current_;
    bool initialised_ = false;
};
