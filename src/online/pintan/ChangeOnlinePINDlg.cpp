/*
 * Asks for the old PIN, the new PIN and its repetition. A change in any of the edits runs the
 * length check, which enables OK only while all three entries fit the bounds. OK copies the
 * entries, empties the edits, and closes the dialog only if the new PIN is accepted.
 */
#include "online/pintan/ChangeOnlinePINDlg.h"

#include "customization/Help.h"
#include "online/NewPinChecks.h"
#include "res/ids/PinTan.h"

#include <algorithm>

namespace {

constexpr CWnd::Ids kPinEdits{IDC_ONLINE_PIN_OLD, IDC_ONLINE_PIN_NEW, IDC_ONLINE_PIN_REPETITION};

} // namespace

CChangeOnlinePINDlg::CChangeOnlinePINDlg(qor::Customer contact, HWND parent)
    : CDialog(IDD_CHANGE_ONLINE_PIN, parent), contact_(std::move(contact))
{}

const MessageMap& CChangeOnlinePINDlg::GetMessageMap() const
{
    using Self = CChangeOnlinePINDlg;
    static const MessageMap map{
        on::Change(IDC_ONLINE_PIN_OLD, &Self::UpdateOkButton),
        on::Change(IDC_ONLINE_PIN_NEW, &Self::UpdateOkButton),
        on::Change(IDC_ONLINE_PIN_REPETITION, &Self::UpdateOkButton),
    };
    return map;
}

void CChangeOnlinePINDlg::OnInitDialog()
{
    SetDlgItemText(IDC_PIN_TAN_CONTACT, contact_.GetProperty(prop::kContact));
    for (const UINT edit : kPinEdits) {
        SetDlgItemFont(edit, DEFAULT_GUI_FONT);
        if (maxLength_ != kNoBound)
            LimitDlgItemText(edit, maxLength_);
    }
    // No edit has sent a change yet, so the button's first state has to be set here.
    UpdateOkButton();
}

void CChangeOnlinePINDlg::UpdateOkButton()
{
    const auto fits = [&](UINT edit) {
        const auto length = std::ssize(GetDlgItemText(edit));
        // A minimum of -1 lets every length pass by itself. With bounds of 5 and 6, four
        // characters in one edit are enough to keep OK disabled.
        return length >= minLength_ && (maxLength_ == kNoBound || length <= maxLength_);
    };
    EnableDlgItem(IDOK, std::all_of(kPinEdits.begin(), kPinEdits.end(), fits));
}

void CChangeOnlinePINDlg::OnOK()
{
    oldPin_ = GetDlgItemText(IDC_ONLINE_PIN_OLD);
    newPin_ = GetDlgItemText(IDC_ONLINE_PIN_NEW);
    const std::string repetition = GetDlgItemText(IDC_ONLINE_PIN_REPETITION);

    // Emptying the edits may disable OK, which must not take the focus with it.
    FocusDlgItem(IDC_ONLINE_PIN_OLD);
    ClearDlgItems(kPinEdits);

    // The edits are empty by now, so after a refusal the user types all three entries again.
    if (AcceptRepetition(newPin_, repetition, IDS_ONLINE_PIN_MISMATCH) &&
        ConfirmIfEmptyPin(newPin_, MB_ICONEXCLAMATION))
        EndDialog(IDOK);
}

void CChangeOnlinePINDlg::OnHelpTopic()
{
    OpenHelpTopic(topic::kChangePin);
}
