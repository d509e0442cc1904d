// Putting the keys of a bank's file on a security medium in a way that can be taken back.
#pragma once

#include "components/Security.h"
#include "wizards/newcontact/BankKeyFile.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// The keys of one file on their way onto the medium. When the medium refuses one step, `Undo` gives it
/// back the bank keys, and the bank's name for the user, that it held before the first.
class BankKeyChange : NonCopyable {
public:
    /// Reads what the medium holds under the ids of these keys; throws before anything has changed.
    BankKeyChange(qor::Security medium, std::span<const BankKey> keys);

    /// Stores the key of one segment of the file, not yet active.
    void StoreBankKeySegment(const BankKey& key);
    void PutBankUserId(const std::string& bankUserId);
    void ActivateKey(KeyId id);

    /// False when the medium would not take everything back. It then holds no active key of the file,
    /// as far as it lets that be undone, but not the keys of before either.
    [[nodiscard]] bool Undo() const;

private:
    /// What the medium held under one key id.
    struct HeldKey {
        KeyId id;
        KeyStatus status;
        int number = 0;
        int version = 0;
        std::string modulus;
    };

    [[nodiscard]] bool PutBack(const BankKey& stored) const;
    [[nodiscard]] const HeldKey& Before(KeyId id) const;

    qor::Security medium_;
    std::vector<HeldKey> before_;
    /// Nothing when the medium does not tell.
    std::optional<std::string> bankUserIdBefore_;
    std::vector<BankKey> stored_;
    std::vector<KeyId> activated_;
    bool renamed_ = false;
};
