#pragma once

#include <string_view>

/// PIN/TAN belongs with a URL, and the procedures that have keys with a host. For an address of the other
/// form the user is asked whether it is meant. True when the address may be used.
[[nodiscard]] bool ConfirmUnusualAddress(std::string_view address, bool isPinTan);
