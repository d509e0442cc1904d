/*
 * Offers the key operations for a contact whose medium uses public keys: printing the INI letter,
 * changing, upgrading and sending the keys. On opening, the page decides from the contact's flags
 * and the medium's procedure which buttons to enable. Each handler then fetches what it needs from
 * the contact at the click and gives up quietly if it gets a null object.
 */
#include "contactsheet/EditContactActionsHBCI.h"

#include "components/Services.h"
#include "framework/WaitCursor.h"
#include "online/HBCIOnline.h"
#include "online/IniLetter.h"
#include "res/ids/ContactSheet.h"
#include "support/ErrorBox.h"
#include "wizards/changekey/ChangeKeyWizard.h"

namespace {

/// Asks a new object of the medium's class: to open the contact's own medium would take the user's PIN.
bool HasPublicKeys(const qor::Contact& contact)
{
    const auto medium = qor::Create<qor::Security>(contact.GetProperty(prop::kSecurityProgID));
    // DDV works with symmetric keys, so there is no public key to print in a letter or send to the
    // bank.
    return medium.GetProperty(prop::kSecurityProcedureCode) == kProcedureRdh;
}

} // namespace

const MessageMap& CEditContactActionsHBCI::GetMessageMap() const
{
    using Self = CEditContactActionsHBCI;
    static const MessageMap map{
        on::Click(IDC_ACTIONS_INI_LETTER, &Self::OnBnClickedIniLetter),
        on::Click(IDC_ACTIONS_CHANGE_KEYS, &Self::OnBnClickedChangeKeys),
        on::Click(IDC_ACTIONS_UPGRADE_KEYS, &Self::OnBnClickedUpgradeKeys),
        on::Click(IDC_ACTIONS_SEND_KEYS, &Self::OnBnClickedSendKeys),
    };
    return map;
}

CEditContactActionsHBCI::CEditContactActionsHBCI(const qor::Contact& contact)
    : CEditContactPage(IDD_EDIT_ACTIONS_HBCI, topic::kEditContactActionsHBCI, contact)
{}

void CEditContactActionsHBCI::OnInitDialog()
{
    // The template has all four buttons disabled.
    ReportComErrors([&] {
        // Both flags are read before any button is enabled, so a failed read leaves all four
        // disabled instead of only some.
        const bool canChangeKeys = contact_.IsSet(prop::kCanChangeKeys);
        const bool canUpgradeKeys = contact_.IsSet(prop::kCanUpgradeKeys);
        if (!HasPublicKeys(contact_))
            return;
        EnableDlgItems({IDC_ACTIONS_INI_LETTER, IDC_ACTIONS_SEND_KEYS}, true);
        EnableDlgItem(IDC_ACTIONS_CHANGE_KEYS, canChangeKeys);
        EnableDlgItem(IDC_ACTIONS_UPGRADE_KEYS, canUpgradeKeys);
    });
}

void CEditContactActionsHBCI::OnBnClickedIniLetter()
{
    ReportComErrors([&] {
        // Lives to the end of the lambda, so the wait cursor also covers fetching the medium.
        const CWaitCursor wait;
        const qor::Security medium = GetSecurityMedium();
        if (!medium)
            return;
        const std::string version = contact_.GetProperty(prop::kHBCIVersion);
        const std::string customerId = contact_.GetProperty(prop::kCustomerID);
        MakeIniLetter(contact_.GetProperty(prop::kContact), medium, customerId, version);
    });
}

qor::Security CEditContactActionsHBCI::GetSecurityMedium() const
{
    // This is the contact's own medium and may ask for the PIN, so it is fetched on a click and
    // not while the page opens.
    return contact_.GetSecurity();
}

void CEditContactActionsHBCI::OnBnClickedChangeKeys()
{
    ReportComErrors([&] { CChangeKeyWizard(Handle(), contact_).DoModal(); });
}

void CEditContactActionsHBCI::OnBnClickedUpgradeKeys()
{
    // The component may be missing, in which case the click has no effect.
    const auto upgrade = qor::TryCreate<qor::KeyUpgrade>(clsid::kKeyUpgrade);
    if (!upgrade)
        return;
    ReportComErrors([&] {
        // Must come before Request, whose text does not say which contact is meant.
        upgrade.SetContact(contact_.GetProperty(prop::kID));
        upgrade.Request(Handle(), "<UpgradeKeysRq/>");
    });
}

void CEditContactActionsHBCI::OnBnClickedSendKeys()
{
    ReportComErrors([&] {
        const CWaitCursor wait;
        const qor::Dialog dialog = contact_.GetDialog();
        if (!dialog)
            return;
        // The caption and RunDialog must be given the same kind, or the window would announce a
        // different operation. Finish is reached only when RunDialog returns without throwing.
        CHBCIOnline online(dialog, CaptionForKind(DialogKind::SendUserKeys), Handle());
        online.RunDialog(DialogKind::SendUserKeys);
        online.Finish();
    });
}
