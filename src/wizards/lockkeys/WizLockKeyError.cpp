#include "wizards/lockkeys/WizLockKeyError.h"

#include "res/ids/Wizards.h"

CWizLockKeyError::CWizLockKeyError() : CWizPage(IDD_WIZ_LOCK_KEY_ERROR, topic::kWizLockKeyError) {}

bool CWizLockKeyError::OnSetActive()
{
    SetWizardButtons(WizardButtons::Finish);
    return true;
}
