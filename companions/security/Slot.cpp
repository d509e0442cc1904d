/*
 * Keeps one contact's properties and keys, moves the keys through their life, and packs lists of
 * slots into bytes and back. A key comes in as pending, by StoreBankKey or GenerateKey, and
 * ActivateKey makes it active. Pack and UnpackSlot must go through the fields in the same order.
 */
#include "companions/security/Slot.h"

#include "companions/security/Crypto.h"
#include "companions/security/Packing.h"
#include "companions/server/ComObject.h"
#include "components/api/Properties.h"
#include "framework/Text.h"
#include "support/Hex.h"

namespace practice {

namespace {

/// The place that a key has once it is active.
KeyId PlaceOf(KeyId id) noexcept
{
    if (id == KeyId::NewUserSignature)
        return KeyId::UserSignature;
    return id == KeyId::NewUserCiphering ? KeyId::UserCiphering : id;
}

bool IsUserKey(KeyId id) noexcept
{
    // Accepts four ids, the two user keys and their two successors, because PlaceOf maps the new
    // ones to the old.
    return PlaceOf(id) == KeyId::UserSignature || PlaceOf(id) == KeyId::UserCiphering;
}

void Pack(Packer& packer, const Slot& slot)
{
    // The count goes first, as it is what tells UnpackSlot where the entries end.
    packer.PutNumber(slot.properties.size());
    for (const auto& [name, value] : slot.properties)
        packer.PutText(name).PutText(value);

    packer.PutNumber(slot.keys.size());
    for (const auto& [id, key] : slot.keys) {
        packer.PutNumber(id).PutNumber(key.status).PutNumber(key.number).PutNumber(key.version);
        packer.PutText(key.modulus).PutText(key.privateKey);
    }
}

Slot UnpackSlot(Unpacker& unpacker)
{
    Slot slot;
    for (auto left = unpacker.TakeNumber(); left > 0; --left) {
        // Taken in a statement of its own: in a single assignment the right side, the value, would
        // be taken before the name.
        const std::string name = unpacker.TakeText();
        slot.properties[name] = unpacker.TakeText();
    }
    for (auto left = unpacker.TakeNumber(); left > 0; --left) {
        const auto id = unpacker.TakeNumber<KeyId>();
        // Braces evaluate their entries from left to right, which keeps the order that Pack wrote.
        // Arguments in parentheses would not promise that.
        slot.keys[id] = {unpacker.TakeNumber<KeyStatus>(), unpacker.TakeNumber<int>(),
                         unpacker.TakeNumber<int>(), unpacker.TakeText(), unpacker.TakeText()};
    }
    return slot;
}

} // namespace

std::string Slot::GetProperty(std::string_view name) const
{
    const auto found = properties.find(name);
    return found == properties.end() ? std::string() : found->second;
}

const StoredKey& Slot::GetKey(KeyId id) const
{
    const auto found = keys.find(id);
    if (found == keys.end())
        throw Error("Der benötigte Schlüssel ist auf dem Sicherheitsmedium nicht vorhanden.", NTE_NO_KEY);
    return found->second;
}

std::string Slot::GetKeyAttribute(KeyId id, KeyItem item) const
{
    switch (item) {
    case KeyItem::Status:
        // The status is the one item that may be asked of an absent key. The others throw through
        // GetKey.
        return std::to_string(static_cast<LONG>(keys.contains(id) ? GetKey(id).status : KeyStatus::Absent));
    case KeyItem::Number:
        return std::to_string(GetKey(id).number);
    case KeyItem::Version:
        return std::to_string(GetKey(id).version);
    case KeyItem::Modulus:
        return GetKey(id).modulus;
    }
    throw Error("Diese Angabe zu einem Schlüssel ist unbekannt.", E_INVALIDARG);
}

void Slot::StoreBankKey(KeyId id, int number, int version, const std::string& modulus)
{
    if (!IsBankKey(id) || !IsHex(modulus))
        throw Error("Der öffentliche Bankschlüssel ist ungültig.", E_INVALIDARG);
    // Replaces a key already stored under this id, and the new one is pending again. The private
    // key is left out and so stays empty.
    keys[id] = {kKeyPending, number, version, modulus};
}

void Slot::GenerateKey(KeyId id)
{
    if (!IsUserKey(id))
        throw Error("Nur Kundenschlüssel können erzeugt werden.", E_INVALIDARG);
    if (keys.contains(id))
        throw Error("Der Schlüssel ist bereits vorhanden und wird nicht überschrieben.", NTE_EXISTS);

    const auto predecessor = keys.find(PlaceOf(id));
    // With version 3 at UserSignature, a NewUserSignature gets version 4. Without a predecessor it
    // is 1, as it is for a key generated directly at its own place, since the check above has
    // ruled out one there.
    const int version = predecessor == keys.end() ? 1 : predecessor->second.version + 1;
    const RsaKeyPair pair = GenerateRsaKeyPair(ToInt(GetProperty(prop::kDesiredKeyLen)));
    keys[id] = {kKeyPending, ToInt(GetProperty(prop::kSecurityProcedureVersion)), version, pair.modulus,
                pair.privateKey};
}

void Slot::ActivateKey(KeyId id)
{
    // A copy, because the erase would destroy what a reference points to. A new key then
    // overwrites its predecessor, private key included; a key already at its place is put back
    // there.
    StoredKey key = GetKey(id);
    key.status = KeyStatus::Active;
    keys.erase(id);
    keys[PlaceOf(id)] = std::move(key);
}

Slot EmptySlot(std::string_view procedureVersion, std::string_view keyLength)
{
    Slot slot;
    slot.properties.emplace(prop::kSecurityProcedureVersion, procedureVersion);
    slot.properties.emplace(prop::kDesiredKeyLen, keyLength);
    return slot;
}

bool IsBankKey(KeyId id) noexcept
{
    return id == KeyId::BankSignature || id == KeyId::BankCiphering;
}

std::string EncodeSlots(const Slots& slots)
{
    Packer packer;
    packer.PutNumber(slots.size());
    for (const Slot& slot : slots)
        Pack(packer, slot);
    return packer.Packed();
}

Slots DecodeSlots(std::string_view bytes)
{
    Unpacker unpacker(bytes);
    Slots slots;
    for (auto left = unpacker.TakeNumber(); left > 0; --left)
        slots.push_back(UnpackSlot(unpacker));
    return slots;
}

} // namespace practice
