// The UPD and the BPD of a customer as COM objects.
#pragma once

#include "companions/contacts/CustomerData.h"
#include "companions/server/ComObject.h"

namespace practice {

/// Changes to its segments are kept in the object until it is stored.
[[nodiscard]] ComPtr<IQorUpd> MakeUpd(std::shared_ptr<CustomerData> customer);

[[nodiscard]] ComPtr<IQorBpd> MakeBpd(std::shared_ptr<CustomerData> customer);

} // namespace practice
