#include "components/Services.h"

namespace qor {

std::string BankDirectory::GetRecord(std::string_view bankCode) const
{
    return Get<std::string>(&IQorBankDirectory::GetRecord, Bstr(bankCode).get());
}

std::string BankDirectory::GetValue(std::string_view record, std::string_view key) const
{
    return Get<std::string>(&IQorBankDirectory::GetValue, Bstr(record).get(), Bstr(key).get());
}

std::string ContactList::Request(std::string_view request) const
{
    return Get<std::string>(&IQorContactList::Request, 0, Bstr(request).get());
}

void KeyUpgrade::SetContact(std::string_view id) const
{
    Call(&IQorKeyUpgrade::SetContact, Bstr(id).get());
}

void KeyUpgrade::Request(HWND owner, std::string_view request) const
{
    (void)Get<int>(&IQorKeyUpgrade::Request, owner, Bstr(request).get());
}

std::optional<BankRecord> BankRecord::Find(std::string_view bankCode)
{
    BankRecord bank;
    const bool found = IgnoreComErrors([&] {
        bank.directory_ = Create<BankDirectory>(clsid::kBankDirectory);
        bank.record_ = bank.directory_.GetRecord(bankCode);
    });
    return found ? std::optional(bank) : std::nullopt;
}

std::string BankRecord::GetValue(std::string_view key) const
{
    std::string value;
    IgnoreComErrors([&] { value = directory_.GetValue(record_, key); });
    return value;
}

} // namespace qor
