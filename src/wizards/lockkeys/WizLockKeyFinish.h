#pragma once

#include "wizards/WizPage.h"

class CLockKeysWizard;

/// "Schlüsselsperrung: Fertig". Finish removes the contact; a failure there is thrown by DoModal.
class CWizLockKeyFinish : public CWizPage {
public:
    explicit CWizLockKeyFinish(CLockKeysWizard& wizard);

private:
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    CLockKeysWizard& wizard_;
};
