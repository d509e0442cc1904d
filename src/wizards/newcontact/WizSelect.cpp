#include "wizards/newcontact/WizSelect.h"

#include "res/ids/NewContact.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"

const MessageMap& CWizSelect::GetMessageMap() const
{
    using Self = CWizSelect;
    static const MessageMap map{
        on::Click(IDC_SELECT_KEY_FILE, &Self::UpdateButtons),
        on::Click(IDC_SELECT_CHIP_CARD, &Self::UpdateButtons),
        on::Click(IDC_SELECT_PIN_TAN, &Self::UpdateButtons),
    };
    return map;
}

CWizSelect::CWizSelect(CNewWizard& wizard) : CNewWizardPage(wizard, IDD_WIZ_SELECT, topic::kWizSelect) {}

void CWizSelect::OnInitDialog()
{
    CNewWizardPage::OnInitDialog();
    ShowPinTanChoice();
}

void CWizSelect::ShowPinTanChoice()
{
    ShowDlgItems({IDC_SELECT_PIN_TAN, IDC_SELECT_PIN_TAN_HINT}, qor::IsRegistered(progid::kSecurityPinTan));
}

bool CWizSelect::OnSetActive()
{
    // Whoever comes back here starts the medium anew.
    state_.SecurityMedium.reset();
    state_.SecurityMediaType.reset();
    state_.SecurityProgID.clear();
    UpdateButtons();
    return true;
}

void CWizSelect::UpdateButtons()
{
    OfferBackAndNextIf(IsDlgButtonChecked(IDC_SELECT_KEY_FILE) || IsDlgButtonChecked(IDC_SELECT_CHIP_CARD) ||
                       IsDlgButtonChecked(IDC_SELECT_PIN_TAN));
}

PageId CWizSelect::OnWizardNext()
{
    state_.IsPinTan = IsDlgButtonChecked(IDC_SELECT_PIN_TAN);
    if (state_.IsPinTan)
        return NextForPinTan();
    if (IsDlgButtonChecked(IDC_SELECT_KEY_FILE))
        return AdvanceTo(IDD_WIZ_KEY_FILE);
    return kStay;
}

PageId CWizSelect::NextForPinTan()
{
    state_.SecurityMedium = qor::TryCreate<qor::Security>(progid::kSecurityPinTan);
    if (!Medium())
        return Refuse(IDS_COMPONENTS_MISSING, MB_ICONERROR);

    state_.SecurityProgID = progid::kSecurityPinTan;
    state_.SecurityMediaType = MediaType::PinTan;
    return AdvanceTo(IDD_WIZ_BANK_ID);
}
