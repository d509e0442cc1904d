// What a key file or chip card holds for one contact, and the life of its keys.
#pragma once

#include "components/api/Keys.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace practice {

/// Of a key that has been generated or stored, and waits to be activated.
inline constexpr KeyStatus kKeyPending{4};

struct StoredKey {
    KeyStatus status = kKeyPending;
    int number = 0;
    int version = 0;
    std::string modulus;    ///< as hex text
    std::string privateKey; ///< empty for a key of the bank

    bool operator==(const StoredKey&) const = default;
};

struct Slot {
    std::map<std::string, std::string, std::less<>> properties;
    std::map<KeyId, StoredKey> keys;

    bool operator==(const Slot&) const = default;

    /// Empty when it is not set.
    [[nodiscard]] std::string GetProperty(std::string_view name) const;

    /// Throws for a key that is absent.
    [[nodiscard]] const StoredKey& GetKey(KeyId id) const;
    [[nodiscard]] std::string GetKeyAttribute(KeyId id, KeyItem item) const;

    void StoreBankKey(KeyId id, int number, int version, const std::string& modulus);
    /// Of the length that "DesiredKeyLen" names.
    void GenerateKey(KeyId id);
    /// One of the two new keys of a key change takes the place of the key that it succeeds.
    void ActivateKey(KeyId id);
};

/// One that holds no contact yet.
[[nodiscard]] Slot EmptySlot(std::string_view procedureVersion, std::string_view keyLength);

[[nodiscard]] bool IsBankKey(KeyId id) noexcept;

using Slots = std::vector<Slot>;

[[nodiscard]] std::string EncodeSlots(const Slots& slots);

/// Throws std::out_of_range when the bytes end too soon.
[[nodiscard]] Slots DecodeSlots(std::string_view bytes);

} // namespace practice
