#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Synchronisierung"
class CWizSynchronize : public CNewWizardPage {
public:
    explicit CWizSynchronize(CNewWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    /// The online window runs a message loop, in which another Next may arrive.
    bool busy_ = false;
};
