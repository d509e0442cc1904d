#include "online/ChangePIN.h"

#include "customization/Help.h"
#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "online/NewPinChecks.h"
#include "res/ids/Online.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

namespace {

bool AcceptAsChange(const std::string& oldPin, const std::string& newPin)
{
    if (newPin == oldPin)
        AfxMessageBox(IDS_PIN_UNCHANGED, MB_ICONEXCLAMATION);
    return newPin != oldPin;
}

/// A card with its transport PIN refuses to be opened, but the change is just what it is waiting for.
void OpenForPinChange(const qor::Security& medium, const std::string& pin)
{
    TolerateComError(kTransportPinActive, [&] { medium.Open("", pin); });
}

} // namespace

CChangePIN::CChangePIN(qor::Customer contact, HWND parent)
    : CDialog(IDD_CHANGE_PIN, parent), contact_(std::move(contact))
{}

CChangePIN::CChangePIN(qor::Security medium, HWND parent)
    : CDialog(IDD_CHANGE_PIN, parent), medium_(std::move(medium))
{}

void CChangePIN::OnInitDialog()
{
    if (contact_)
        SetDlgItemText(IDC_CHANGE_PIN_CONTACT, contact_.GetProperty(prop::kContact));
}

void CChangePIN::OnOK()
{
    const std::string newPin = GetDlgItemText(IDC_CHANGE_PIN_NEW);
    const std::string repetition = GetDlgItemText(IDC_CHANGE_PIN_REPETITION);
    const std::string oldPin = GetDlgItemText(IDC_CHANGE_PIN_OLD);
    ClearDlgItems({IDC_CHANGE_PIN_NEW, IDC_CHANGE_PIN_REPETITION, IDC_CHANGE_PIN_OLD});

    if (!AcceptRepetition(newPin, repetition) || !AcceptAsChange(oldPin, newPin) ||
        !ConfirmIfEmptyPin(newPin, MB_ICONEXCLAMATION))
        return;
    if (!ReportComErrors([&] { ChangePin(oldPin, newPin); }))
        EndDialog(IDOK);
}

void CChangePIN::ChangePin(const std::string& oldPin, const std::string& newPin)
{
    if (IsChipCard() && !ConfirmIfNonDigitPin(newPin, MB_YESNO))
        return;

    const CWaitCursor wait;
    const qor::Security medium = contact_ ? contact_.OpenSecurity(oldPin) : medium_;
    if (!medium) {
        EndDialog(IDOK);
        return;
    }
    if (!contact_ && !ReportComErrors([&] { OpenForPinChange(medium, oldPin); }))
        return;

    medium.ChangePin(newPin);
    AfxMessageBox(IDS_PIN_CHANGED, MB_ICONINFORMATION);
    EndDialog(IDOK);
}

void CChangePIN::OnHelpTopic()
{
    OpenHelpTopic(topic::kChangePin);
}

bool CChangePIN::IsChipCard() const
{
    return (contact_ ? contact_.GetMediaType() : medium_.GetMediaType()) == MediaType::ChipCard;
}
