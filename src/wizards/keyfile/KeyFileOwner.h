#pragma once

#include <optional>
#include <string>

/// Of a file that holds several users, whose keys count.
enum class KeyFileUsers {
    OfLocation, ///< only those of the user that the location names: the others have parts of their own
    All,        ///< those of every user, as when the whole file is written anew
};

/// The name of a contact whose medium is the key file at `location`, if there is one. A new contact must
/// not take such a file over: it would change that contact's ids or end its keys.
[[nodiscard]] std::optional<std::string> FindContactOfKeyFile(const std::string& location,
                                                              KeyFileUsers users);
