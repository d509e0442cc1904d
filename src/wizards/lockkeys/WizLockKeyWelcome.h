#pragma once

#include "wizards/WizPage.h"

/// "Schlüsselsperrung: Willkommen!"
class CWizLockKeyWelcome : public CWizPage {
public:
    CWizLockKeyWelcome();

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void UpdateButtons();
};
