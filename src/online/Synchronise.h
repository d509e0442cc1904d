#pragma once

#include "components/Contact.h"

/// Fetches a contact's accounts and the bank's parameters anew, in the online window. Every outcome is shown
/// to the user, and nothing is thrown. The top-level window of `owner`, which may be a page or null, is
/// disabled meanwhile.
void Synchronise(const qor::Contact& contact, HWND owner) noexcept;
