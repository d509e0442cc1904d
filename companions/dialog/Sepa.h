#pragma once

#include "companions/dialog/CustomerAccess.h"

namespace practice {

/// Asks the bank, in a dialog that is open, for the IBANs of the accounts, and puts them into the UPD.
void RefreshSepaAccounts(const CustomerAccess& customer, IQorDialog* dialog);

} // namespace practice
