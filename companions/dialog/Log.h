#pragma once

#include "companions/segments/Segment.h"

namespace practice {

/// Appends a message to HBCILOG.TXT among the user's documents while the log is switched on, without its
/// PINs and TANs. A log that cannot be written does not hold up the dialog.
void LogMessage(const std::string& heading, const Segments& message);

} // namespace practice
