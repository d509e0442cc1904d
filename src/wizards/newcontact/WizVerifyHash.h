#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Bankschlüssel bestätigen"
class CWizVerifyHash : public CNewWizardPage {
public:
    explicit CWizVerifyHash(CNewWizard& wizard);

private:
    void OnInitDialog() override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    /// False, with the wizard ended, when a key that is needed is missing.
    [[nodiscard]] bool ShowKeyHash();

    KeyId shownKey_ = KeyId::BankSignature;
};
