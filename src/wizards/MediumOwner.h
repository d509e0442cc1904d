// Whose medium it is. A new contact must not take over the medium of another: it would change that
// contact's ids or end its keys.
#pragma once

#include <optional>
#include <string>

/// Of a file that holds several users, whose keys count.
enum class KeyFileUsers {
    OfLocation, ///< those of the user and the slot that the location names: the others have parts of their
                ///< own
    All,        ///< those of every user, as when the whole file is written anew
};

/// The name of a contact whose medium is the key file at `location`, if there is one.
[[nodiscard]] std::optional<std::string> FindContactOfKeyFile(const std::string& location,
                                                              KeyFileUsers users);

/// The name of a contact on a chip card whose slot this is, if there is one: the slot holds that contact's
/// bank code and user id.
[[nodiscard]] std::optional<std::string>
FindContactOfCardSlot(const std::string& slot, const std::string& bankCode, const std::string& userId);
