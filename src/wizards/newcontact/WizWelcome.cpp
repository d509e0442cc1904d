/*
 * Greets the user with Next as the only button, and leads on to the page IDD_WIZ_SELECT.
 */
#include "wizards/newcontact/WizWelcome.h"

#include "res/ids/Wizards.h"

CWizWelcome::CWizWelcome(CNewWizard& wizard) : CNewWizardPage(wizard, IDD_WIZ_WELCOME, topic::kWizWelcome) {}

bool CWizWelcome::OnSetActive()
{
    SetWizardButtons(WizardButtons::Next);
    return true;
}

PageId CWizWelcome::OnWizardNext()
{
    return AdvanceTo(IDD_WIZ_SELECT);
}
