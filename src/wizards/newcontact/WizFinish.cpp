#include "wizards/newcontact/WizFinish.h"

#include "res/ids/NewContact.h"
#include "res/ids/Wizards.h"

CWizFinish::CWizFinish(CNewWizard& wizard) : CNewWizardPage(wizard, IDD_WIZ_FINISH, topic::kWizFinish) {}

bool CWizFinish::OnSetActive()
{
    // When the contact cannot tell, a needless reminder does less harm than a missing one.
    bool needsSynchronisation = true;
    IgnoreComErrors([&] { needsSynchronisation = state_.NewContact.IsSet(prop::kNeedSynchronisation); });

    ShowDlgItem(IDC_FINISH_INI_LETTER_HINT, state_.AwaitsIniLetter());
    ShowDlgItem(IDC_FINISH_SYNCHRONIZE_HINT, needsSynchronisation);
    SetWizardButtons(WizardButtons::Finish);
    return true;
}
