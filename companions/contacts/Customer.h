#pragma once

#include "companions/contacts/ContactFile.h"
#include "companions/server/ComObject.h"

namespace practice {

/// The data of a contact that is still being set up.
[[nodiscard]] ComPtr<IUnknown> MakeFreeCustomer();

[[nodiscard]] ComPtr<IQorCustomer> MakeContact(const ListedContact& contact);

} // namespace practice
