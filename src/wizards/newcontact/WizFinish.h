/*
 * Last page, which reminds of an outstanding INI letter or synchronisation.
 */
#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Fertig"
class CWizFinish : public CNewWizardPage {
public:
    explicit CWizFinish(CNewWizard& wizard);

private:
    bool OnSetActive() override;
};
