// The customer's side of the first exchange of a dialog: what he says, and what he learns from the answer.
#pragma once

#include "companions/banks/Session.h"
#include "companions/dialog/CustomerAccess.h"

namespace practice {

/// `name` is the customer id, where the caller has given one.
[[nodiscard]] Greeting ComposeGreeting(const CustomerAccess& customer, DialogKind kind,
                                       const std::string& name, int hbciVersion);

/// The greeting as it stands in the log.
[[nodiscard]] Segments ToMessage(const Greeting& greeting, const Bank& bank);

/// Keeps the parameter data, the TAN procedures and the system id that the bank has sent.
void LearnParameters(const CustomerAccess& customer, const Answer& answer);

/// Keeps the bank's keys with the customer, and on a medium that has keys. Returns the user id that they
/// are issued to; empty when there are none.
[[nodiscard]] std::string LearnBankKeys(const CustomerAccess& customer, const MediumAccess& medium,
                                        const Answer& answer);

} // namespace practice
