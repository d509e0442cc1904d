#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Benutzerkennung"
class CWizUserID : public CNewWizardPage {
public:
    explicit CWizUserID(CNewWizard& wizard);

private:
    struct Labels {
        std::string userId;
        std::string customerId;
        std::string hint;
    };

    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    bool OnSetActive() override;
    PageId OnWizardBack() override;
    PageId OnWizardNext() override;

    void InitFromMedium();
    void ShowBanksLabels();
    void UpdateButtons();
    void StoreIds(const std::string& userId, const std::string& customerId);
    void ResetInvalidatedKeys();

    /// The template's, for a bank that has none of its own.
    Labels usualLabels_;
    bool initialised_ = false;
};
