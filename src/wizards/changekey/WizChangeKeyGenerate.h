#pragma once

#include "wizards/WizPage.h"

class CChangeKeyWizard;

/// "Schlüsseländerung: Neue Schlüssel generieren"
class CWizChangeKeyGenerate : public CWizPage {
public:
    explicit CWizChangeKeyGenerate(CChangeKeyWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    CChangeKeyWizard& wizard_;
};
