#include "wizards/newcontact/WizUserKeys.h"

#include "framework/WaitCursor.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "support/WaitBox.h"
#include "wizards/newcontact/KeyExchange.h"

namespace {

/// "KeyTransmitStatus": the bank has both keys.
constexpr std::string_view kKeysTransmitted = "04";

void DiscardUserKeys(const qor::Security& medium)
{
    if (const auto keys = medium.As<qor::SecurityKeys>()) {
        keys.ResetKey(KeyId::UserSignature);
        keys.ResetKey(KeyId::UserCiphering);
    }
}

} // namespace

CWizUserKeys::CWizUserKeys(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_USER_KEYS, topic::kWizUserKeys)
{}

bool CWizUserKeys::OnSetActive()
{
    const CWaitCursor wait;
    if (!CancelWizardOnError([&] { return PrepareKeys(); }))
        return false;
    SetWizardButtons(WizardButtons::BackAndNext);
    return true;
}

bool CWizUserKeys::PrepareKeys()
{
    if (Medium().GetProcedure().IsRdh3Or5())
        DiscardUserKeys(Medium());
    ReadKeyStatuses(KeyStatus::Absent);
    if (AreKeysActive())
        return false;

    const CWaitBox patience(Sheet(), IDS_GENERATING_KEYS);
    if (state_.UserSignatureKeyStatus == KeyStatus::Absent)
        Medium().GenerateKey(KeyId::UserSignature);
    if (state_.UserCipheringKeyStatus == KeyStatus::Absent)
        Medium().GenerateKey(KeyId::UserCiphering);
    return true;
}

void CWizUserKeys::ReadKeyStatuses(KeyStatus whenUnreported)
{
    state_.UserSignatureKeyStatus = Medium().GetKeyStatus(KeyId::UserSignature, whenUnreported);
    state_.UserCipheringKeyStatus = Medium().GetKeyStatus(KeyId::UserCiphering, whenUnreported);
}

bool CWizUserKeys::AreKeysActive() const
{
    return state_.UserSignatureKeyStatus == KeyStatus::Active &&
           state_.UserCipheringKeyStatus == KeyStatus::Active;
}

PageId CWizUserKeys::OnWizardNext()
{
    const CWaitCursor wait;
    return CancelWizardOnError([&] { return SubmitKeys(); });
}

PageId CWizUserKeys::SubmitKeys()
{
    Medium().PutStatus(MediumStatus::SubmittingKeys);
    KeyExchange exchange(DialogKind::SendUserKeys, state_, Sheet().Handle());
    // Before the keys go: the bank may store them and then lose its answer. From here on, no end of the
    // wizard may take away keys that the bank may hold.
    state_.UserKeysSent = true;
    const bool accepted = exchange.Run();
    exchange.Online().Finish();
    if (HasWizardEnded())
        return kStay;

    // Unless the user says that the bank has had these keys from another computer, and their letter too.
    if (!accepted && !Confirm(IDS_KEY_SUBMISSION_FAILED, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2))
        return kStay;

    if (accepted) {
        NoteAcceptedKeys();
    } else {
        ActivateKeys();
        state_.UserSignatureKeyStatus = KeyStatus::Active;
        state_.UserCipheringKeyStatus = KeyStatus::Active;
    }
    Medium().PutStatus(MediumStatus::Done);
    return AdvanceTo(accepted ? IDD_WIZ_INI_LETTER : IDD_WIZ_SAVE_CONTACT);
}

void CWizUserKeys::NoteAcceptedKeys()
{
    if (!Medium().GetProcedure().IsRdh3Or5()) {
        // The wizard keeps the statuses that it found, which tell the last pages that a letter is due.
        ActivateKeys();
        return;
    }
    ReadKeyStatuses(KeyStatus::Unreported);
    if (AreKeysActive())
        Medium().PutProperty(prop::kKeyTransmitStatus, kKeysTransmitted);
}

void CWizUserKeys::ActivateKeys() const
{
    Medium().ActivateKey(KeyId::UserCiphering);
    Medium().ActivateKey(KeyId::UserSignature);
}
