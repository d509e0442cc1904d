#pragma once

#include "companions/banks/Answer.h"
#include "companions/server/ComObject.h"

#include <optional>

namespace practice {

/// A dialog object, whose parameters are the customer's own properties. Without a medium it opens the
/// customer's when it first needs one, with the PIN if that is given.
[[nodiscard]] ComPtr<IQorDialog> MakeBankDialog(IQorCustomer* customer, IQorSecurity* medium,
                                                std::optional<std::string> pin = std::nullopt);

/// For a job of the components' own. Throws `Error` unless the dialog is one of theirs, and open.
[[nodiscard]] Answer RunJobIn(IQorDialog* dialog, const Segment& job);

} // namespace practice
