#include "wizards/newcontact/WizPinEntry.h"

#include "online/ChangePIN.h"
#include "res/ids/NewContactMedia.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "wizards/newcontact/NewWizard.h"

namespace {

// The sheet disables its Help button for this page once it is active; the timer comes after that.
constexpr UINT_PTR kHelpTimer = 0xE000;
constexpr UINT kHelpDelayMs = 100;

} // namespace

const MessageMap& CWizPinEntry::GetMessageMap() const
{
    using Self = CWizPinEntry;
    static const MessageMap map{
        on::Change(IDC_CARD_PIN, &Self::UpdateButtons),
        on::Message(WM_TIMER, &Self::OnTimer),
    };
    return map;
}

CWizPinEntry::CWizPinEntry(CNewWizard& wizard) : CCardPinPage(wizard, IDD_WIZ_PIN_ENTRY, HelpButton::Disabled)
{}

bool CWizPinEntry::OnSetActive()
{
    SetDlgItemFont(IDC_CARD_PIN, DEFAULT_GUI_FONT);
    InitPinEdit(IDC_CARD_PIN);
    UpdateButtons();
    SetTimer(kHelpTimer, kHelpDelayMs);
    return true;
}

void CWizPinEntry::OnTimer()
{
    Sheet().EnableDlgItem(IDHELP, true);
    KillTimer(kHelpTimer);
}

void CWizPinEntry::UpdateButtons()
{
    OfferBackAndNextIf(Rules().AllowsLengthOf(GetDlgItemText(IDC_CARD_PIN)));
}

PageId CWizPinEntry::OnWizardNext()
{
    const std::string pin = GetDlgItemText(IDC_CARD_PIN);
    if (BreaksDigitsRule(pin))
        return Refuse(IDS_PIN_DIGITS_ONLY, MB_ICONERROR);

    return StayOnError([&] {
        PageId next = kStay;
        const bool opened = TolerateComError(kTransportPinActive, [&] { next = OpenCard(pin); });
        return opened ? next : OfferTransportPinChange();
    });
}

PageId CWizPinEntry::OfferTransportPinChange()
{
    if (!WantsTransportPinChanged())
        return kStay;
    if (CChangePIN(Medium()).DoModal() != IDOK)
        return wizard_.ReturnTo(IDD_WIZ_SELECT);

    ClearDlgItems({IDC_CARD_PIN});
    return kStay;
}
