// The INI letter describes a user's public signature key. Signed by hand and sent by post, it lets the bank
// trust the key that has reached it online.
#pragma once

#include "components/Security.h"

/// Writes the letter to a file. True when it was written whole; a medium that cannot be read is thrown.
[[nodiscard]] bool BuildIniLetter(const std::string& contact, const qor::Security& medium,
                                  const std::string& path, const std::string& customerId,
                                  const std::string& hbciVersion);

/// Writes the letter to the user's documents and opens it, to be printed. True when both succeeded.
bool MakeIniLetter(const std::string& contact, const qor::Security& medium, const std::string& customerId,
                   const std::string& hbciVersion);
