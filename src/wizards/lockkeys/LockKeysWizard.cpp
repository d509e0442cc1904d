#include "wizards/lockkeys/LockKeysWizard.h"

#include "framework/Resources.h"
#include "res/ids/Strings.h"

CLockKeysWizard::CLockKeysWizard(HWND parent, const qor::Customer& contact)
    : CPropertySheet(LoadText(IDS_LOCK_WIZARD_CAPTION), parent, kWizardFlags),
      Contact(contact.As<qor::Contact>())
{
    AddPage(welcome_);
    AddPage(media_);
    AddPage(sure_);
    AddPage(finish_);
    AddPage(error_);
}
