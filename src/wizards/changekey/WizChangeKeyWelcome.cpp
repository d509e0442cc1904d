#include "wizards/changekey/WizChangeKeyWelcome.h"

#include "res/ids/Wizards.h"
#include "wizards/changekey/ChangeKeyWizard.h"

CWizChangeKeyWelcome::CWizChangeKeyWelcome(CChangeKeyWizard& wizard)
    : CWizPage(IDD_WIZ_CHANGE_KEY_WELCOME, topic::kWizChangeKeyWelcome), wizard_(wizard)
{}

bool CWizChangeKeyWelcome::OnSetActive()
{
    SetWizardButtons(WizardButtons::Next);
    return true;
}

PageId CWizChangeKeyWelcome::OnWizardNext()
{
    return StayOnError([&] {
        wizard_.DialogObject = wizard_.Contact.GetDialog();
        if (!wizard_.DialogObject)
            return kStay;

        // A change that was broken off is taken up again with the keys that it has left.
        const qor::Security medium = wizard_.DialogObject.GetSecurity();
        for (const KeyId key : kNewUserKeys) {
            if (medium.GetKeyStatus(key) == KeyStatus::Absent)
                return IDD_WIZ_CHANGE_KEY_GENERATE;
        }
        return IDD_WIZ_CHANGE_KEY_SEND;
    });
}
