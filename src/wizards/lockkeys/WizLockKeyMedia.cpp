#include "wizards/lockkeys/WizLockKeyMedia.h"

#include "res/ids/LockKeys.h"
#include "res/ids/Wizards.h"
#include "wizards/lockkeys/LockKeysWizard.h"

const MessageMap& CWizLockKeyMedia::GetMessageMap() const
{
    using Self = CWizLockKeyMedia;
    static const MessageMap map{
        on::Click(IDC_LOCK_MEDIUM_YES, &Self::UpdateButtons),
        on::Click(IDC_LOCK_MEDIUM_NO, &Self::UpdateButtons),
    };
    return map;
}

CWizLockKeyMedia::CWizLockKeyMedia(CLockKeysWizard& wizard)
    : CWizPage(IDD_WIZ_LOCK_KEY_MEDIA, topic::kWizLockKeyMedia), wizard_(wizard)
{}

bool CWizLockKeyMedia::OnSetActive()
{
    CheckDlgButton(IDC_LOCK_MEDIUM_YES, false);
    CheckDlgButton(IDC_LOCK_MEDIUM_NO, false);
    UpdateButtons();
    return true;
}

void CWizLockKeyMedia::UpdateButtons()
{
    OfferBackAndNextIf(IsDlgButtonChecked(IDC_LOCK_MEDIUM_YES) || IsDlgButtonChecked(IDC_LOCK_MEDIUM_NO));
}

PageId CWizLockKeyMedia::OnWizardNext()
{
    wizard_.MediumAvailable = IsDlgButtonChecked(IDC_LOCK_MEDIUM_YES);
    return IDD_WIZ_LOCK_KEY_SURE;
}
