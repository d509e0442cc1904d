#pragma once

#include "wizards/WizPage.h"

class CLockKeysWizard;

/// "Schlüsselsperrung: Sicherheitsmedium?"
class CWizLockKeyMedia : public CWizPage {
public:
    explicit CWizLockKeyMedia(CLockKeysWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void UpdateButtons();

    CLockKeysWizard& wizard_;
};
