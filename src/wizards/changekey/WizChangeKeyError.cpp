#include "wizards/changekey/WizChangeKeyError.h"

#include "res/ids/Wizards.h"

CWizChangeKeyError::CWizChangeKeyError() : CWizPage(IDD_WIZ_CHANGE_KEY_ERROR, topic::kWizChangeKeyError) {}

bool CWizChangeKeyError::OnSetActive()
{
    SetWizardButtons(WizardButtons::Finish);
    return true;
}

bool CWizChangeKeyError::OnWizardFinish()
{
    EndDialog(0);
    return true;
}
