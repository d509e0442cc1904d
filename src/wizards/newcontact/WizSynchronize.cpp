#include "wizards/newcontact/WizSynchronize.h"

#include "online/Synchronise.h"
#include "res/ids/NewContact.h"
#include "res/ids/Wizards.h"

CWizSynchronize::CWizSynchronize(CNewWizard& wizard)
    : CNewWizardPage(wizard, IDD_WIZ_SYNCHRONIZE, topic::kWizSynchronize)
{}

bool CWizSynchronize::OnSetActive()
{
    if (state_.AwaitsIniLetter())
        return false;
    CheckRadioButton(IDC_SYNCHRONIZE_NOW, IDC_SYNCHRONIZE_LATER, IDC_SYNCHRONIZE_NOW);
    SetWizardButtons(WizardButtons::Next);
    return true;
}

PageId CWizSynchronize::OnWizardNext()
{
    if (busy_)
        return kStay;
    if (IsDlgButtonChecked(IDC_SYNCHRONIZE_NOW)) {
        // Whatever comes of it, the last page tells whether the contact is ready, and the synchronisation
        // has shown in its own window what the user is to know.
        busy_ = true;
        try {
            Synchronise(state_.NewContact.As<qor::Contact>(), Handle());
        } catch (...) {
        }
        busy_ = false;
    }
    return IDD_WIZ_FINISH;
}
