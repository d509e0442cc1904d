#pragma once

#include "companions/banks/Answer.h"
#include "companions/server/ComObject.h"

#include <functional>
#include <optional>

namespace practice {

/// When set, it is asked before a bank takes each message of a dialog, its opening and each job, and answers
/// whether the bank is to refuse that message, untouched, with `kRefusalForPractice`, as a real bank refuses
/// that cannot serve its customer now. It is for tests.
inline std::function<bool()> refuseMessage;

inline const std::string kRefusalForPractice =
    "Das Kreditinstitut kann die Nachricht zur Zeit nicht annehmen.";

/// A dialog object, whose parameters are the customer's own properties. Without a medium it opens the
/// customer's when it first needs one, with the PIN if that is given.
[[nodiscard]] ComPtr<IQorDialog> MakeBankDialog(IQorCustomer* customer, IQorSecurity* medium,
                                                std::optional<std::string> pin = std::nullopt);

/// For a job of the components' own. Throws `Error` unless the dialog is one of theirs, and open.
[[nodiscard]] Answer RunJobIn(IQorDialog* dialog, const Segment& job);

} // namespace practice
