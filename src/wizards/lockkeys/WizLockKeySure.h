#pragma once

#include "wizards/WizPage.h"

class CLockKeysWizard;

/// "Schlüsselsperrung: Sind Sie sicher?"
class CWizLockKeySure : public CWizPage {
public:
    explicit CWizLockKeySure(CLockKeysWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    [[nodiscard]] PageId LockWithMedium();
    [[nodiscard]] PageId LockWithoutMedium();

    CLockKeysWizard& wizard_;
};
