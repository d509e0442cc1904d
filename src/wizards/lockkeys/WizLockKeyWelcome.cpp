#include "wizards/lockkeys/WizLockKeyWelcome.h"

#include "res/ids/LockKeys.h"
#include "res/ids/Wizards.h"

const MessageMap& CWizLockKeyWelcome::GetMessageMap() const
{
    static const MessageMap map{
        on::Click(IDC_LOCK_CONFIRM, &CWizLockKeyWelcome::UpdateButtons),
    };
    return map;
}

CWizLockKeyWelcome::CWizLockKeyWelcome() : CWizPage(IDD_WIZ_LOCK_KEY_WELCOME, topic::kWizLockKeyWelcome) {}

bool CWizLockKeyWelcome::OnSetActive()
{
    CheckDlgButton(IDC_LOCK_CONFIRM, false);
    UpdateButtons();
    return true;
}

void CWizLockKeyWelcome::UpdateButtons()
{
    OfferNextIf(IsDlgButtonChecked(IDC_LOCK_CONFIRM));
}

PageId CWizLockKeyWelcome::OnWizardNext()
{
    return IDD_WIZ_LOCK_KEY_MEDIA;
}
