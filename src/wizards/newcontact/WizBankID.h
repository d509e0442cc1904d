#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Kreditinstitut"
class CWizBankID : public CNewWizardPage {
public:
    explicit CWizBankID(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void InitFromMedium();
    void OnBankCodeChanged();
    void UpdateButtons();
    [[nodiscard]] std::string FindBankName();
    void MoveMediumToBank();

    // What was last read from the medium or written to it.
    std::string mediumBankCode_;
    std::string mediumBankName_;

    std::string bankCode_;
    std::string bankName_;
    bool initialised_ = false;
};
