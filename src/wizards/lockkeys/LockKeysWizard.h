#pragma once

#include "components/Contact.h"
#include "wizards/lockkeys/WizLockKeyError.h"
#include "wizards/lockkeys/WizLockKeyFinish.h"
#include "wizards/lockkeys/WizLockKeyMedia.h"
#include "wizards/lockkeys/WizLockKeySure.h"
#include "wizards/lockkeys/WizLockKeyWelcome.h"

/// The wizard that has the bank lock the user's keys, and then removes the contact.
class CLockKeysWizard : public CPropertySheet {
public:
    CLockKeysWizard(HWND parent, const qor::Customer& contact);

    // What the pages share.
    const qor::Contact Contact;
    bool MediumAvailable = false;

private:
    CWizLockKeyWelcome welcome_;
    CWizLockKeyMedia media_{*this};
    CWizLockKeySure sure_{*this};
    CWizLockKeyFinish finish_{*this};
    CWizLockKeyError error_;
};
