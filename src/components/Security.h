#pragma once

#include "components/PropertyBag.h"
#include "components/api/SecurityInterfaces.h"

namespace qor {

struct SecurityProcedure {
    std::string code;
    std::string version;

    /// RDH-3 and RDH-5 keep the bank's keys on the contact, and activate the user's keys by themselves.
    [[nodiscard]] bool IsRdh3Or5() const
    {
        return code == kProcedureRdh && (version == "3" || version == "5");
    }
};

/// A security medium.
class Security : public PropertyBag<IQorSecurity> {
public:
    using PropertyBag::PropertyBag;

    void Open(std::string_view location, std::string_view pin) const;
    void ChangePin(std::string_view newPin) const;
    [[nodiscard]] SecurityProcedure GetProcedure() const;
    void PutStatus(MediumStatus status) const;

    void StoreKey(KeyId key, int number, int version, std::string_view modulus) const;
    [[nodiscard]] std::string GetKeyAttribute(KeyId key, KeyItem item) const;
    [[nodiscard]] KeyStatus GetKeyStatus(KeyId key, KeyStatus whenUnreported = KeyStatus::Unreported) const;
    /// May take minutes.
    void GenerateKey(KeyId key) const;
    void ActivateKey(KeyId key) const;
};

class SecurityKeys : public Object<IQorSecurityKeys> {
public:
    using Object::Object;

    void ResetBankKey(KeyId key) const;
    void ResetKey(KeyId key) const;
};

} // namespace qor
