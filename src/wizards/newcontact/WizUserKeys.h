#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Kundenschlüssel übermitteln"
class CWizUserKeys : public CNewWizardPage {
public:
    explicit CWizUserKeys(CNewWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    /// False when the medium's keys are active already, and there is nothing to submit.
    [[nodiscard]] bool PrepareKeys();
    [[nodiscard]] PageId SubmitKeys();
    void ReadKeyStatuses(KeyStatus whenUnreported);
    [[nodiscard]] bool AreKeysActive() const;
    void ActivateKeys() const;
    void NoteAcceptedKeys();
};
