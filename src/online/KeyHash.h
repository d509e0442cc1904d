// The fingerprint of a public key, by which a user and a bank make sure on paper that they hold each other's.
#pragma once

#include "components/Security.h"
#include "support/Ripemd160.h"

#include <optional>

/// Over the exponent 65537 and the modulus, which is given in hex.
[[nodiscard]] Ripemd160Digest PublicKeyHash(std::string_view modulus);

/// The key whose hash is in the bank's letter, by the statuses of its two. Nothing when the keys are of no
/// use.
[[nodiscard]] std::optional<KeyId> BankKeyInLetter(KeyStatus signature, KeyStatus ciphering);

// In hex; empty when the medium has no such key. A medium that has its own way to hash a key has the last
// word. Nothing is thrown: what cannot be read counts as empty.
[[nodiscard]] std::string GetCurrentBankKeyHash(const qor::Security& medium);
/// Of the user's signature key, whose modulus the caller has read already and shows beside it: a second read
/// could give another key, or none. Empty for no modulus.
[[nodiscard]] std::string UserKeyHash(const qor::Security& medium, std::string_view modulus);

/// For people to compare: "0A 1B 2C".
[[nodiscard]] std::string HexBytes(ByteView bytes);
