#include "wizards/lockkeys/WizLockKeySure.h"

#include "framework/WaitCursor.h"
#include "online/HBCIOnline.h"
#include "res/ids/Wizards.h"
#include "wizards/lockkeys/LockKeysWizard.h"

namespace {

/// Not every medium keeps a status.
void SetMediumStatus(const qor::Security& medium, MediumStatus status)
{
    TolerateComError(E_NOTIMPL, [&] { medium.PutStatus(status); });
}

/// Locked keys are of no more use. Not every medium can forget them.
void ResetUserKeys(const qor::Security& medium)
{
    if (const auto keys = medium.As<qor::SecurityKeys>()) {
        TolerateComError(E_NOTIMPL, [&] {
            keys.ResetKey(KeyId::UserSignature);
            keys.ResetKey(KeyId::UserCiphering);
        });
    }
}

bool RequestLock(CHBCIOnline& online, const qor::Security& medium)
{
    const auto done = [&] { SetMediumStatus(medium, MediumStatus::Done); };
    // The medium may have noted the lock before its put failed, and nothing is under way after that.
    const bool locked = PuttingBackOnFailure(
        [&] {
            SetMediumStatus(medium, MediumStatus::LockingKeys);
            return online.SendByNumber(PredefinedRequest::LockKeys);
        },
        done);
    if (!locked) {
        done();
        return false;
    }
    // Once the bank has locked the keys they stay locked, whatever the medium makes of it.
    ReportComErrors([&] { ResetUserKeys(medium); });
    ReportComErrors(done);
    return true;
}

PageId PageAfter(bool locked)
{
    return locked ? IDD_WIZ_LOCK_KEY_FINISH : IDD_WIZ_LOCK_KEY_ERROR;
}

} // namespace

CWizLockKeySure::CWizLockKeySure(CLockKeysWizard& wizard)
    : CWizPage(IDD_WIZ_LOCK_KEY_SURE, topic::kWizLockKeySure, HelpButton::Disabled), wizard_(wizard)
{}

bool CWizLockKeySure::OnSetActive()
{
    SetWizardButtons(WizardButtons::BackAndNext);
    return true;
}

PageId CWizLockKeySure::OnWizardNext()
{
    PageId next = IDD_WIZ_LOCK_KEY_ERROR;
    ReportComErrors([&] {
        const CWaitCursor wait;
        next = wizard_.MediumAvailable ? LockWithMedium() : LockWithoutMedium();
    });
    return next;
}

PageId CWizLockKeySure::LockWithMedium()
{
    const qor::Dialog dialog = wizard_.Contact.GetDialog();
    if (!dialog)
        return kStay;

    constexpr DialogKind kKind = DialogKind::LockKeys;
    CHBCIOnline online(dialog, CaptionForKind(kKind), Handle());
    const bool locked = online.RunDialog(kKind) && RequestLock(online, dialog.GetSecurity());
    online.Finish();
    return PageAfter(locked);
}

PageId CWizLockKeySure::LockWithoutMedium()
{
    constexpr DialogKind kKind = DialogKind::LockKeysWithoutMedium;
    CHBCIOnline online(CreateDialogObject(wizard_.Contact, {}), CaptionForKind(kKind), Handle());
    const bool locked = online.RunDialog(kKind) && online.SendByNumber(PredefinedRequest::LockKeys);
    online.Finish();
    return PageAfter(locked);
}
