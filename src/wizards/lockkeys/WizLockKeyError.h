#pragma once

#include "wizards/WizPage.h"

/// "Schlüsselsperrung: Fehler"
class CWizLockKeyError : public CWizPage {
public:
    CWizLockKeyError();

private:
    bool OnSetActive() override;
};
