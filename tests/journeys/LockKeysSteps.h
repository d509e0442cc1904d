// A user's way through the key-lock wizard, from its first page to Finish.
#pragma once

#include "res/ids/LockKeys.h"
#include "res/ids/Wizards.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"

/// `answer` is the radio button that says whether the medium is at hand.
inline void LockKeysInTheWizard(User& user, UINT answer)
{
    user.SeesPage(IDD_WIZ_LOCK_KEY_WELCOME);
    user.Click(IDC_LOCK_CONFIRM);
    user.Next();
    user.Click(answer);
    user.Next();
    user.SeesPage(IDD_WIZ_LOCK_KEY_SURE);
    user.Next();
    if (answer == IDC_LOCK_MEDIUM_YES)
        EnterPin(user);
    CloseOnlineWindow(user);
    user.SeesPage(IDD_WIZ_LOCK_KEY_FINISH);
    user.Finish();
}
