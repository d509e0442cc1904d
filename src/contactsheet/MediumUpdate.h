#pragma once

#include "components/Contact.h"

#include <functional>

/// A key file or a card has its own copy of the user's identity and the bank's address. Asks whether that
/// is to follow the contact, and then runs `write` on the contact's medium, if it has one.
///
/// A failure is shown and the update begins anew, three times in all: the PIN may have been mistyped, or
/// the card not been in the reader.
void OfferMediumUpdate(const qor::Contact& contact, MediaType type,
                       const std::function<void(const qor::Security&)>& write);
