#pragma once

#include "wizards/newcontact/CardPinPage.h"

/// "Neuer Homebanking Kontakt: Chipkarten-PIN", typed on the computer's keyboard.
class CWizPinEntry : public CCardPinPage {
public:
    explicit CWizPinEntry(CNewWizard& wizard);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    void OnTimer();
    void UpdateButtons();
    [[nodiscard]] PageId OfferTransportPinChange();
};
