#include "wizards/changekey/WizChangeKeyGenerate.h"

#include "framework/WaitCursor.h"
#include "res/ids/Strings.h"
#include "res/ids/Wizards.h"
#include "support/WaitBox.h"
#include "wizards/changekey/ChangeKeyWizard.h"

CWizChangeKeyGenerate::CWizChangeKeyGenerate(CChangeKeyWizard& wizard)
    : CWizPage(IDD_WIZ_CHANGE_KEY_GENERATE, topic::kWizChangeKeyGenerate), wizard_(wizard)
{}

bool CWizChangeKeyGenerate::OnSetActive()
{
    SetWizardButtons(WizardButtons::Next);
    return true;
}

PageId CWizChangeKeyGenerate::OnWizardNext()
{
    return CancelWizardOnError([&] {
        const CWaitCursor wait;
        const CWaitBox notice(wizard_, IDS_GENERATING_KEYS);
        const qor::Security medium = wizard_.DialogObject.GetSecurity();
        for (const KeyId key : kNewUserKeys) {
            if (medium.GetKeyStatus(key) == KeyStatus::Absent)
                medium.GenerateKey(key);
        }
        return IDD_WIZ_CHANGE_KEY_SEND;
    });
}
