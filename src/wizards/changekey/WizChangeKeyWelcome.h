#pragma once

#include "wizards/WizPage.h"

class CChangeKeyWizard;

/// "Schlüsseländerung: Willkommen"
class CWizChangeKeyWelcome : public CWizPage {
public:
    explicit CWizChangeKeyWelcome(CChangeKeyWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    CChangeKeyWizard& wizard_;
};
