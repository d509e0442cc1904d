#include "wizards/newcontact/CardPinPage.h"

#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"

CCardPinPage::CCardPinPage(CNewWizard& wizard, PageId templateId, HelpButton help)
    : CNewWizardPage(wizard, templateId, topic::kWizChipcard, help)
{}

void CCardPinPage::InitPinEdit(UINT id)
{
    ClearDlgItems({id});
    LimitDlgItemText(id, Rules().MaxPinLength);
    SetDlgItemDigitsOnly(id, Rules().DigitsOnly);
}

bool CCardPinPage::BreaksDigitsRule(std::string_view pin) const
{
    return Rules().DigitsOnly && !IsAllDigits(pin);
}

PageId CCardPinPage::OpenCard(const std::string& pin)
{
    const CWaitCursor wait;
    Medium().Open("", pin);
    state_.Pin = pin;
    return AdvanceTo(IDD_WIZ_SEL_CONTACT);
}

bool CCardPinPage::WantsTransportPinChanged()
{
    return Confirm(IDS_TRANSPORT_PIN, MB_YESNO | MB_ICONQUESTION);
}
