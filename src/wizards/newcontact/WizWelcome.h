/*
 * Declares a wizard page that gathers nothing and only names the page that follows.
 */
#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Willkommen!"
class CWizWelcome : public CNewWizardPage {
public:
    explicit CWizWelcome(CNewWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;
};
