#pragma once

#include "components/CardTerminal.h"
#include "wizards/newcontact/CardPinPage.h"

/// "Neuer Homebanking Kontakt: Chipkarten-PIN", typed on the reader's keypad: the wizard never learns it.
class CWizPinClass2 : public CCardPinPage {
public:
    explicit CWizPinClass2(CNewWizard& wizard);

private:
    bool OnSetActive() override;
    PageId OnWizardNext() override;

    [[nodiscard]] PageId OfferTransportPinChange(const qor::KeypadPin& keypad);
};
