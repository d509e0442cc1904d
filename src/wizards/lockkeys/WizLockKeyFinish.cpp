#include "wizards/lockkeys/WizLockKeyFinish.h"

#include "components/Banking.h"
#include "res/ids/Wizards.h"
#include "wizards/lockkeys/LockKeysWizard.h"

CWizLockKeyFinish::CWizLockKeyFinish(CLockKeysWizard& wizard)
    : CWizPage(IDD_WIZ_LOCK_KEY_FINISH, topic::kWizLockKeyFinish), wizard_(wizard)
{}

bool CWizLockKeyFinish::OnSetActive()
{
    SetWizardButtons(WizardButtons::Finish);
    return true;
}

bool CWizLockKeyFinish::OnWizardFinish()
{
    const qor::Contact& contact = wizard_.Contact;
    qor::CreateBankingObject().RemoveContact(contact.GetCountry(), contact.GetBankCode(),
                                             contact.GetUserID());
    return true;
}
