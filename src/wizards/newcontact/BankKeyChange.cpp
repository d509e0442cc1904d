#include "wizards/newcontact/BankKeyChange.h"

#include <algorithm>

BankKeyChange::BankKeyChange(qor::Security medium, std::span<const BankKey> keys) : medium_(std::move(medium))
{
    for (const BankKey& key : keys) {
        // A medium that gives no status for a key has none; nor can it tell the number of a key it lacks.
        HeldKey held{.id = key.id, .status = medium_.GetKeyStatus(key.id, KeyStatus::Absent)};
        if (held.status != KeyStatus::Absent) {
            held.number = ToInt(medium_.GetKeyAttribute(key.id, KeyItem::Number));
            held.version = ToInt(medium_.GetKeyAttribute(key.id, KeyItem::Version));
            held.modulus = medium_.GetKeyAttribute(key.id, KeyItem::Modulus);
        }
        before_.push_back(std::move(held));
    }
    // Nobody else reads it, so a medium may well keep it to itself.
    IgnoreComErrors([&] { bankUserIdBefore_ = medium_.GetProperty(prop::kBankUserID); });
}

// A call that fails may have done its work all the same, as when a medium writes and then cannot close, so
// each step is noted for the put-back before it is taken.

void BankKeyChange::StoreBankKeySegment(const BankKey& key)
{
    stored_.push_back(key);
    medium_.StoreKey(key.id, key.number, key.version, key.modulus);
}

void BankKeyChange::PutBankUserId(const std::string& bankUserId)
{
    renamed_ = true;
    medium_.PutProperty(prop::kBankUserID, bankUserId);
}

void BankKeyChange::ActivateKey(KeyId id)
{
    activated_.push_back(id);
    medium_.ActivateKey(id);
}

bool BankKeyChange::Undo() const
{
    // Each put-back writes what was there before, so it does no harm where its step changed nothing.
    bool restored = true;
    for (const BankKey& key : stored_)
        restored = PutBack(key) && restored;
    if (renamed_) {
        const bool renamedBack = bankUserIdBefore_ && IgnoreComErrors([&] {
                                     medium_.PutProperty(prop::kBankUserID, *bankUserIdBefore_);
                                 });
        restored = renamedBack && restored;
    }
    return restored;
}

bool BankKeyChange::PutBack(const BankKey& stored) const
{
    const HeldKey& before = Before(stored.id);
    if (before.status != KeyStatus::Absent && IgnoreComErrors([&] {
            medium_.StoreKey(before.id, before.number, before.version, before.modulus);
        })) {
        // Stored again, the key of before waits for its activation like any other.
        return before.status != KeyStatus::Active || IgnoreComErrors([&] { medium_.ActivateKey(before.id); });
    }

    // The file's key is still there. Taken off, it leaves the medium as it was when it had none.
    const auto keys = medium_.As<qor::SecurityKeys>();
    if (keys && IgnoreComErrors([&] { keys.ResetBankKey(stored.id); }))
        return before.status == KeyStatus::Absent;
    // A medium that cannot forget a key still takes it anew, and a key just stored is not active.
    if (std::ranges::find(activated_, stored.id) != activated_.end())
        IgnoreComErrors([&] { medium_.StoreKey(stored.id, stored.number, stored.version, stored.modulus); });
    // A store that did not go through left the medium without the key, as it was.
    bool stillAbsent = false;
    if (before.status == KeyStatus::Absent) {
        IgnoreComErrors(
            [&] { stillAbsent = medium_.GetKeyStatus(stored.id, KeyStatus::Absent) == KeyStatus::Absent; });
    }
    return stillAbsent;
}

const BankKeyChange::HeldKey& BankKeyChange::Before(KeyId id) const
{
    return *std::ranges::find(before_, id, &HeldKey::id);
}
