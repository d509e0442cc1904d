#pragma once

#include "components/Contact.h"
#include "wizards/changekey/WizChangeKeyError.h"
#include "wizards/changekey/WizChangeKeyFinish.h"
#include "wizards/changekey/WizChangeKeyGenerate.h"
#include "wizards/changekey/WizChangeKeySend.h"
#include "wizards/changekey/WizChangeKeyWelcome.h"

inline constexpr KeyId kNewUserKeys[] = {KeyId::NewUserSignature, KeyId::NewUserCiphering};

/// The wizard that replaces the user's keys. The old ones stay in force until the bank has taken the new.
class CChangeKeyWizard : public CPropertySheet {
public:
    CChangeKeyWizard(HWND parent, const qor::Customer& contact);

    // What the pages share.
    const qor::Contact Contact;
    qor::Dialog DialogObject; ///< once the welcome page has been left

private:
    CWizChangeKeyWelcome welcome_{*this};
    CWizChangeKeyGenerate generate_{*this};
    CWizChangeKeySend send_{*this};
    CWizChangeKeyFinish finish_;
    CWizChangeKeyError error_;
};
