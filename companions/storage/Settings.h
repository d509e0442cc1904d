// The settings of the banking component, which hold for all contacts of the user.
#pragma once

#include <string>
#include <string_view>

namespace practice {

[[nodiscard]] std::string ReadSetting(std::string_view name);
void WriteSetting(std::string_view name, std::string_view text);

} // namespace practice
