/*
 * Computes the fingerprints of the user's and the bank's public keys and formats bytes for
 * reading. For either key, a hash that the medium supplies itself is returned unchanged; otherwise
 * the modulus is hashed here together with the fixed exponent. For the bank, the statuses of its
 * two keys first decide which one is hashed.
 */
#include "online/KeyHash.h"

#include "support/Hex.h"

#include <algorithm>

namespace {

constexpr std::string_view kPublicExponent = "010001";
constexpr size_t kMinFieldSize = 128;

// A failed read leaves the value empty, so callers cannot tell it from an attribute that is empty.
std::string TryGetKeyAttribute(const qor::Security& medium, KeyId key, KeyItem item)
{
    std::string value;
    IgnoreComErrors([&] { value = medium.GetKeyAttribute(key, item); });
    return value;
}

KeyStatus TryGetKeyStatus(const qor::Security& medium, KeyId key)
{
    return KeyStatus{ToInt(TryGetKeyAttribute(medium, key, KeyItem::Status))};
}

std::string HashOfKey(const qor::Security& medium, KeyId key)
{
    return BytesToHex(PublicKeyHash(TryGetKeyAttribute(medium, key, KeyItem::Modulus)));
}

} // namespace

Ripemd160Digest PublicKeyHash(std::string_view modulus)
{
    // Two hex digits make a byte. Exponent and modulus get fields of equal size, at least 128
    // bytes each: 192 digits are 96 bytes, so 256 bytes are hashed in all, while 512 digits give
    // 512. The field size and the order, exponent first, both change the hash.
    const size_t fieldSize = std::max(modulus.size() / 2, kMinFieldSize);
    Bytes fields = HexToBytes(kPublicExponent, fieldSize);
    const Bytes modulusField = HexToBytes(modulus, fieldSize);
    fields.insert(fields.end(), modulusField.begin(), modulusField.end());
    return Ripemd160(fields);
}

std::optional<KeyId> BankKeyInLetter(KeyStatus signature, KeyStatus ciphering)
{
    // Every bank has a ciphering key. Its letter is about the signature key, if it has that too.
    if (ciphering == KeyStatus::Absent)
        return std::nullopt;
    return signature == KeyStatus::Absent ? KeyId::BankCiphering : KeyId::BankSignature;
}

std::string UserKeyHash(const qor::Security& medium, std::string_view modulus)
{
    if (std::string hash = medium.TryGetProperty(prop::kCurrentUserKeyHash); !hash.empty())
        return hash;
    // PublicKeyHash returns a digest even for an empty modulus, which would look like a real
    // fingerprint.
    return modulus.empty() ? "" : BytesToHex(PublicKeyHash(modulus));
}

std::string GetCurrentBankKeyHash(const qor::Security& medium)
{
    if (std::string hash = medium.TryGetProperty(prop::kCurrentBankKeyHash); !hash.empty())
        return hash;

    const KeyStatus signature = TryGetKeyStatus(medium, KeyId::BankSignature);
    const std::optional<KeyId> key =
        BankKeyInLetter(signature, TryGetKeyStatus(medium, KeyId::BankCiphering));
    return key ? HashOfKey(medium, *key) : "";
}

std::string HexBytes(ByteView bytes)
{
    std::string text;
    for (const uint8_t value : bytes)
        text += Format(text.empty() ? "%02X" : " %02X", value);
    return text;
}
