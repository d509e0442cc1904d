#pragma once

#include "components/Object.h"
#include "components/api/BankingInterfaces.h"

#include <optional>

namespace qor {

class BankDirectory : public Object<IQorBankDirectory> {
public:
    using Object::Object;

    [[nodiscard]] std::string GetRecord(std::string_view bankCode) const;
    [[nodiscard]] std::string GetValue(std::string_view record, std::string_view key) const;
};

/// What the bank directory knows of one bank.
class BankRecord {
public:
    /// Nothing when the bank is not in the directory, or there is no directory.
    [[nodiscard]] static std::optional<BankRecord> Find(std::string_view bankCode);

    /// The value under a key of namespace directory; empty when there is none or it cannot be read.
    [[nodiscard]] std::string GetValue(std::string_view key) const;

private:
    BankDirectory directory_;
    std::string record_;
};

/// The product family's own administrator.
class ContactList : public Object<IQorContactList> {
public:
    using Object::Object;

    [[nodiscard]] std::string Request(std::string_view request) const;
};

/// Moves a contact to another security profile, in windows of its own.
class KeyUpgrade : public Object<IQorKeyUpgrade> {
public:
    using Object::Object;

    void SetContact(std::string_view id) const;
    void Request(HWND owner, std::string_view request) const;
};

} // namespace qor
