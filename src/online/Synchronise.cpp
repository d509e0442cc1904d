#include "online/Synchronise.h"

#include "accounts/ManualUpd.h"
#include "framework/WinApp.h"
#include "online/HBCIOnline.h"
#include "online/SavedAccounts.h"
#include "online/SynchroniseWithSystemId.h"
#include "res/ids/Strings.h"
#include "support/ErrorBox.h"

#include <optional>

namespace {

/// The limit that is known may be outdated, and must not keep the user from entering the PIN.
constexpr std::string_view kAnyPinLength = "99";

/// False when the user would rather keep the accounts that were entered by hand.
bool ConfirmDiscardingManualAccounts(HWND owner)
{
    return Confirm(IDS_CONFIRM_DISCARD_MANUAL_ACCOUNTS, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, owner);
}

/// A bank sends its parameter data only to a customer who has none, or older ones.
void ForgetParameterData(const qor::Contact& contact, bool hasManualAccounts)
{
    contact.GetUpd().Reset();
    // Only once they are gone: while the mark is set, no synchronisation discards them unasked.
    if (hasManualAccounts)
        contact.PutProperty(prop::kManualUPD, "");
    contact.GetBpd().Reset();
    contact.PutProperty(prop::kMaxPINLength, kAnyPinLength);
}

/// For a medium that needs no system id, any dialog brings the parameter data along.
bool SynchroniseWithPlainDialog(CHBCIOnline& online)
{
    const bool accepted = online.RunDialog(DialogKind::Normal);
    online.CloseDialog();
    return accepted;
}

void OfferManualAccounts(const qor::Contact& contact)
{
    UINT question = IDS_OFFER_MANUAL_ACCOUNT;
    while (Confirm(question, MB_YESNO | MB_ICONQUESTION) && BuildManualUpd(contact) == IDOK)
        question = IDS_OFFER_ANOTHER_ACCOUNT;
}

/// True when the bank has accepted the synchronisation. `online` stays empty when the contact has no dialog.
bool SynchroniseOnline(const qor::Contact& contact, bool hasManualAccounts, HWND owner,
                       std::optional<CHBCIOnline>& online)
{
    ForgetParameterData(contact, hasManualAccounts);
    const qor::Dialog dialog = contact.GetDialog();
    if (!dialog)
        return false;
    const qor::Security medium = dialog.GetSecurity();

    online.emplace(dialog, CaptionForKind(DialogKind::Synchronise), owner);
    return medium.GetNumber(prop::kCustomerSystemStatus) != 0 ? SynchroniseWithSystemId(contact, *online)
                                                              : SynchroniseWithPlainDialog(*online);
}

void RunSynchronisation(const qor::Contact& contact, HWND owner)
{
    const bool hasManualAccounts = contact.GetNumber(prop::kManualUPD) != 0;
    if (hasManualAccounts && !ConfirmDiscardingManualAccounts(owner))
        return;

    // In this order, so that the owner is enabled, and can take the activation, when the window goes.
    std::optional<CHBCIOnline> online;
    const WindowDisabler disabledOwner(GetAncestor(owner, GA_ROOT));

    // The user agreed to lose the accounts for the bank's, not for nothing.
    const SavedAccounts saved(contact, hasManualAccounts);
    bool succeeded = false;
    try {
        succeeded = SynchroniseOnline(contact, hasManualAccounts, owner, online);
    } catch (...) {
        saved.PutBack();
        throw;
    }
    if (!succeeded)
        saved.PutBack();
    if (!online)
        return;

    online->WaitForClose();
    if (succeeded && contact.GetUpd().GetAccounts().GetCount() == 0)
        OfferManualAccounts(contact);
}

} // namespace

void Synchronise(const qor::Contact& contact, HWND owner) noexcept
{
    try {
        ReportComErrors([&] { RunSynchronisation(contact, owner); });
    } catch (...) {
        // There is nothing to tell the user of it, and the caller goes on whatever the outcome.
    }
}
