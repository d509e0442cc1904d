#pragma once

#include "wizards/newcontact/NewWizardPage.h"

/// "Neuer Homebanking Kontakt: Sicherheitsverfahren"
class CWizSelect : public CNewWizardPage {
public:
    explicit CWizSelect(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void ShowPinTanChoice();
    void UpdateButtons();
    [[nodiscard]] PageId NextForPinTan();
    [[nodiscard]] PageId NextForChipCard();
    /// Makes the medium that suits the card in the reader, or tells the user why not.
    [[nodiscard]] bool OpenChipCard();
    [[nodiscard]] PageId NextForCardWithPin();
};
