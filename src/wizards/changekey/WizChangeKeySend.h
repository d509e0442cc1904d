#pragma once

#include "wizards/WizPage.h"

class CChangeKeyWizard;

/// "Schlüsseländerung: Schlüssel übermitteln"
class CWizChangeKeySend : public CWizPage {
public:
    explicit CWizChangeKeySend(CChangeKeyWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    CChangeKeyWizard& wizard_;
};
