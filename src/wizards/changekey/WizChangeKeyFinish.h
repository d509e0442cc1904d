#pragma once

#include "wizards/WizPage.h"

/// "Schlüsseländerung: Fertig"
class CWizChangeKeyFinish : public CWizPage {
public:
    CWizChangeKeyFinish();

private:
    bool OnSetActive() override;
};
