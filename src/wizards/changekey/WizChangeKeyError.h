#pragma once

#include "wizards/WizPage.h"

/// "Schlüsseländerung: Fehler". The wizard ends with 0 here, neither IDOK nor IDCANCEL.
class CWizChangeKeyError : public CWizPage {
public:
    CWizChangeKeyError();

private:
    bool OnSetActive() override;
    bool OnWizardFinish() override;
};
