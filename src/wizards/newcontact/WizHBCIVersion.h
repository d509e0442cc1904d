#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: HBCI Version"
class CWizHBCIVersion : public CNewWizardPage {
public:
    explicit CWizHBCIVersion(CNewWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void InitFromMedium();
    /// No button checked leaves the version as it was.
    void ReadVersion();

    /// What the medium holds or calls for; 0 when it has no say, and is then not told of the choice.
    HbciVersionCode mediumVersion_ = 0;
    HbciVersionCode version_ = 0;
    bool initialised_ = false;
};
