// Whether a contact may be renamed. A name that differs from another contact's in case alone is free.
#pragma once

#include <string_view>

[[nodiscard]] bool IsNameTaken(std::string_view name);

/// Does not throw when a component fails: what has been found out until then stands.
[[nodiscard]] bool IsNameProbablyTaken(std::string_view name);
