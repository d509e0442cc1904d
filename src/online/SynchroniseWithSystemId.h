#pragma once

#include "components/Contact.h"

class CHBCIOnline;

/// The full synchronisation, for a medium that needs a system id from the bank: it fetches the bank's keys
/// where they are missing, settles on a TAN procedure and refreshes the SEPA data. True when it succeeded.
/// A component's failure is thrown, once an open dialog has been aborted.
[[nodiscard]] bool SynchroniseWithSystemId(const qor::Contact& contact, CHBCIOnline& online);
