// The proxy's password is a part of the contact's address. It stands there as the hex text of its
// Triple-DES encryption, under a key that is made for each user of Windows and kept in the registry.
#pragma once

#include <string>
#include <string_view>

/// Throws `_com_error` when there is no key yet and none can be stored.
[[nodiscard]] std::string EncodeProxyPassword(std::string_view password);

/// Empty for a text that cannot be read back: one that is not whole blocks, one of a user who has no key
/// yet, or one whose padding shows that it was encoded under another key. Such a key may still give a
/// padding that looks right, and then nonsense.
[[nodiscard]] std::string DecodeProxyPassword(std::string_view encoded);
