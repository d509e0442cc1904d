#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Schlüsseldatei"
class CWizKeyFile : public CNewWizardPage {
public:
    explicit CWizKeyFile(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void OnPathChanged();
    void OnBrowse();
    void OnNewKeyFile();

    void ProposeKeyFile();
    void UpdatePinControls();
    void UpdateWizardButtons();
    [[nodiscard]] std::string ChosenPath() const;
    [[nodiscard]] std::string ChosenLocation() const;
    /// Tells the user when a contact has the chosen file, or its chosen user, for its own.
    [[nodiscard]] bool RefuseContactsKeyFile() const;
    [[nodiscard]] PageId OpenKeyFile(const std::string& pin);

    bool multiUser_ = false;
    bool fileMissing_ = false;
};
