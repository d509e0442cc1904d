#pragma once

#include "components/Contact.h"

/// Lets the user enter one account by hand, for a bank that sends none. After IDOK the account is stored and
/// the contact is marked with "ManualUPD"; after IDCANCEL nothing is.
int BuildManualUpd(const qor::Customer& contact);
