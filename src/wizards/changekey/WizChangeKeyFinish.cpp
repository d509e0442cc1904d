#include "wizards/changekey/WizChangeKeyFinish.h"

#include "res/ids/Wizards.h"

CWizChangeKeyFinish::CWizChangeKeyFinish() : CWizPage(IDD_WIZ_CHANGE_KEY_FINISH, topic::kWizChangeKeyFinish)
{}

bool CWizChangeKeyFinish::OnSetActive()
{
    SetWizardButtons(WizardButtons::Finish);
    return true;
}
