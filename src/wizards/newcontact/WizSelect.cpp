#include "wizards/newcontact/WizSelect.h"

#include "framework/WinApp.h"
#include "res/ids/NewContact.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/card/ChipCard.h"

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
    return NextForChipCard();
}

PageId CWizSelect::NextForPinTan()
{
    return CreateMedium(progid::kSecurityPinTan, MediaType::PinTan) ? AdvanceTo(IDD_WIZ_BANK_ID) : kStay;
}

PageId CWizSelect::NextForChipCard()
{
    if (!OpenChipCard())
        return kStay;

    const CardPinState pinState = CheckCardPinState(Sheet().Handle(), Medium());
    if (pinState == CardPinState::Unreadable)
        return Refuse(IDS_READER_TROUBLE, MB_ICONERROR);
    return pinState == CardPinState::NeedsFirstPin ? AdvanceTo(IDD_WIZ_CHIPCARD) : NextForCardWithPin();
}

bool CWizSelect::OpenChipCard()
{
    const DetectedCard card = DetectCardType(Sheet().Handle());
    if (!card) {
        AfxMessageBox(card.outcome == CardDetection::NoReader ? IDS_READER_DRIVER_MISSING
                                                              : IDS_CARD_NOT_SUPPORTED,
                      MB_ICONERROR);
        return false;
    }
    if (!CreateMedium(card.kind.securityProgId, MediaType::ChipCard))
        return false;

    SetCardTerminal(Medium(), card.terminal);
    state_.CardPinRules = card.kind.pinRules;
    return true;
}

PageId CWizSelect::NextForCardWithPin()
{
    bool useKeypad = false;
    if (IsCardReaderClass2()) {
        const qor::CardTerminal terminal = GetCardTerminal(Medium());
        if (!terminal)
            return kStay;
        IgnoreComErrors([&] { useKeypad = terminal.HasKeypad(); });
    }
    return AdvanceTo(useKeypad ? IDD_WIZ_PIN_CLASS2 : IDD_WIZ_PIN_ENTRY);
}
