#include "components/Security.h"

namespace qor {

void Security::Open(std::string_view location, std::string_view pin) const
{
    Call(&IQorSecurity::Open, Bstr(location).get(), Bstr(pin).get());
}

void Security::ChangePin(std::string_view newPin) const
{
    Call(&IQorSecurity::ChangePin, Bstr(newPin).get());
}

SecurityProcedure Security::GetProcedure() const
{
    return {GetProperty(prop::kSecurityProcedureCode), GetProperty(prop::kSecurityProcedureVersion)};
}

void Security::PutStatus(MediumStatus status) const
{
    PutProperty(prop::kStatus, std::to_string(static_cast<int>(status)));
}

void Security::StoreKey(KeyId key, int number, int version, std::string_view modulus) const
{
    Call(&IQorSecurity::StoreKey, static_cast<LONG>(key), number, version, Bstr(modulus).get(), 0,
         Bstr("").get());
}

std::string Security::GetKeyAttribute(KeyId key, KeyItem item) const
{
    return Get<std::string>(&IQorSecurity::GetKeyAttribute, static_cast<LONG>(key), static_cast<LONG>(item));
}

KeyStatus Security::GetKeyStatus(KeyId key, KeyStatus whenUnreported) const
{
    const std::string status = GetKeyAttribute(key, KeyItem::Status);
    return status.empty() ? whenUnreported : KeyStatus{ToInt(status)};
}

void Security::GenerateKey(KeyId key) const
{
    Call(&IQorSecurity::GenerateKey, static_cast<LONG>(key));
}

void Security::ActivateKey(KeyId key) const
{
    Call(&IQorSecurity::ActivateKey, static_cast<LONG>(key));
}

void SecurityKeys::ResetBankKey(KeyId key) const
{
    Call(&IQorSecurityKeys::ResetBankKey, static_cast<LONG>(key));
}

void SecurityKeys::ResetKey(KeyId key) const
{
    Call(&IQorSecurityKeys::ResetKey, static_cast<LONG>(key));
}

} // namespace qor
