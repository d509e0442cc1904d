// The way to the bank's server as the one line that the wizard's user edits.
#pragma once

#include "components/Communications.h"

/// A host is followed by its port, unless that is the usual one.
[[nodiscard]] std::string FormatAddressLine(const Communications& communications);

[[nodiscard]] Communications ParseAddressLine(const std::string& line, bool isPinTan);
