#include "wizards/changekey/WizChangeKeySend.h"

#include "framework/WaitCursor.h"
#include "online/HBCIOnline.h"
#include "res/ids/Wizards.h"
#include "support/ErrorBox.h"
#include "wizards/changekey/ChangeKeyWizard.h"

namespace {

/// Unlike a key lock, a key change cannot do without the medium's status.
void SetKeyChangeStatus(const qor::Security& medium, MediumStatus status)
{
    medium.PutStatus(status);
}

/// The bank holds the new key. An activation whose answer was lost may have done its work all the same: the
/// key is then active, or has left its place for the key that it replaces. Only a key that still waits
/// makes the change fail; the user reads of the lost answer either way.
void ActivateNewKey(const qor::Security& medium, KeyId key)
{
    try {
        medium.ActivateKey(key);
    } catch (const _com_error& error) {
        KeyStatus now = KeyStatus::Unreported;
        IgnoreComErrors([&] { now = medium.GetKeyStatus(key); });
        if (now != KeyStatus::Active && now != KeyStatus::Absent)
            throw;
        ShowComError(error);
    }
}

bool RequestChange(CHBCIOnline& online, const qor::Security& medium)
{
    const auto done = [&] { SetKeyChangeStatus(medium, MediumStatus::Done); };
    // The medium may have noted the change before its put failed, and nothing is under way after that.
    const bool sent = PuttingBackOnFailure(
        [&] {
            SetKeyChangeStatus(medium, MediumStatus::ChangingKeys);
            return online.SendByNumber(PredefinedRequest::ChangeKeys);
        },
        done);
    if (!sent) {
        done();
        return false;
    }
    for (const KeyId key : kNewUserKeys)
        ActivateNewKey(medium, key);
    // The bank and the medium hold the new keys now, whether the medium notes the change's end or not.
    ReportComErrors(done);
    return true;
}

} // namespace

CWizChangeKeySend::CWizChangeKeySend(CChangeKeyWizard& wizard)
    : CWizPage(IDD_WIZ_CHANGE_KEY_SEND, topic::kWizChangeKeySend), wizard_(wizard)
{}

bool CWizChangeKeySend::OnSetActive()
{
    SetWizardButtons(WizardButtons::Next);
    return true;
}

PageId CWizChangeKeySend::OnWizardNext()
{
    bool changed = false;
    ReportComErrors([&] {
        const CWaitCursor wait;
        const qor::Security medium = wizard_.DialogObject.GetSecurity();
        CHBCIOnline online(wizard_.DialogObject, CaptionForKind(DialogKind::ChangeKeys), Handle());
        changed = online.RunDialog(DialogKind::ChangeKeys) && RequestChange(online, medium);
        online.Finish();
    });
    return changed ? IDD_WIZ_CHANGE_KEY_FINISH : IDD_WIZ_CHANGE_KEY_ERROR;
}
