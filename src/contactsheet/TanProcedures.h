// The TAN procedures among which the user of a PIN/TAN contact may choose.
#pragma once

#include "components/Segments.h"

#include <string>
#include <string_view>
#include <vector>

struct TanProcedure {
    std::string code;
    std::string name;
};

/// The procedures of a comma-separated list of codes, in its order and under the names that the bank's
/// parameter data give them; then the classic procedure, unless the list has it.
[[nodiscard]] std::vector<TanProcedure> ListTanProcedures(std::string_view codes, const qor::Bpd& bpd);
