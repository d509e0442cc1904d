/*
 * Takes the first PIN for a card, typed twice, and opens the card with it. Next is offered while
 * both fields agree and the length suits the card's rules. Pressing it runs the remaining checks
 * in turn, and OpenCard is reached once none of them has objected.
 */
#include "wizards/newcontact/WizChipcard.h"

#include "online/NewPinChecks.h"
#include "res/ids/NewContactMedia.h"
#include "res/ids/Wizards.h"

const MessageMap& CWizChipcard::GetMessageMap() const
{
    using Self = CWizChipcard;
    static const MessageMap map{
        on::Change(IDC_CARD_PIN, &Self::UpdateButtons),
        on::Change(IDC_CARD_PIN_REPETITION, &Self::UpdateButtons),
    };
    return map;
}

CWizChipcard::CWizChipcard(CNewWizard& wizard) : CCardPinPage(wizard, IDD_WIZ_CHIPCARD, HelpButton::Enabled)
{}

bool CWizChipcard::OnSetActive()
{
    InitPinEdit(IDC_CARD_PIN);
    InitPinEdit(IDC_CARD_PIN_REPETITION);
    UpdateButtons();
    return true;
}

void CWizChipcard::UpdateButtons()
{
    const std::string pin = GetDlgItemText(IDC_CARD_PIN);
    OfferBackAndNextIf(pin == GetDlgItemText(IDC_CARD_PIN_REPETITION) && Rules().AllowsLengthOf(pin));
}

PageId CWizChipcard::OnWizardNext()
{
    const std::string pin = GetDlgItemText(IDC_CARD_PIN);
    if (!AcceptRepetition(pin, GetDlgItemText(IDC_CARD_PIN_REPETITION)))
        return StartOver();
    // The repetition has matched by now, so a declined empty PIN leaves nothing to clear and
    // StartOver is not needed.
    if (!ConfirmIfEmptyPin(pin, MB_ICONQUESTION))
        return kStay;
    if (BreaksDigitsRule(pin))
        return Refuse(IDS_PIN_DIGITS_ONLY, MB_ICONERROR);
    if (!ConfirmIfNonDigitPin(pin, MB_OKCANCEL))
        return StartOver();

    return StayOnError([&] { return OpenCard(pin); });
}

PageId CWizChipcard::StartOver()
{
    ClearDlgItems({IDC_CARD_PIN, IDC_CARD_PIN_REPETITION});
    return kStay;
}
