#pragma once

#include <string_view>

/// False, after a message, for a contact's name that has an ampersand.
[[nodiscard]] bool AcceptNameCharacters(std::string_view name);
