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
    // The identity first: one that cannot be read needs no banking object.
    const qor::Contact& contact = wizard_.Contact;
    const int country = contact.GetCountry();
    const std::string bankCode = contact.GetBankCode();
    const std::string userId = contact.GetUserID();
    qor::CreateBankingObject().RemoveContact(country, bankCode, userId);
    return true;
}
