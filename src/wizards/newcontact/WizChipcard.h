#pragma once

#include "wizards/newcontact/CardPinPage.h"

/// "Neuer Homebanking Kontakt: Chipkarten-PIN", for a card that has no PIN yet. The PIN that it is first
/// opened with becomes its own.
class CWizChipcard : public CCardPinPage {
public:
    explicit CWizChipcard(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void UpdateButtons();
    [[nodiscard]] PageId StartOver();
};
