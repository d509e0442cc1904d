#pragma once

#include "companions/security/Credentials.h"
#include "companions/security/Vault.h"
#include "companions/server/ComObject.h"

#include <optional>

namespace practice {

/// What key files and chip cards have in common: slots in a vault, of which the medium addresses one.
class KeyMedium : public ComObject<IQorSecurity, IQorSecurityKeys, IPracticeSigner> {
public:
    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) noexcept final;
    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) noexcept final;
    HRESULT STDMETHODCALLTYPE Open(BSTR location, BSTR pin) noexcept final;
    HRESULT STDMETHODCALLTYPE StoreKey(LONG key, LONG number, LONG version, BSTR modulus, LONG flags,
                                       BSTR extra) noexcept final;
    HRESULT STDMETHODCALLTYPE GetKeyAttribute(LONG key, LONG item, BSTR* value) noexcept final;
    HRESULT STDMETHODCALLTYPE GenerateKey(LONG key) noexcept final;
    HRESULT STDMETHODCALLTYPE ActivateKey(LONG key) noexcept final;
    HRESULT STDMETHODCALLTYPE ChangePin(BSTR newPin) noexcept final;

    HRESULT STDMETHODCALLTYPE ResetBankKey(LONG key) noexcept final;
    HRESULT STDMETHODCALLTYPE ResetKey(LONG key) noexcept final;

    HRESULT STDMETHODCALLTYPE Sign(LONG key, BSTR message, BSTR* signature) noexcept final;

protected:
    /// The properties that follow from the kind of medium. They can be read before it is opened.
    struct Facts {
        MediaType type;
        std::string_view procedureCode;
        size_t capacity;
        std::string_view detailId;
    };

    [[nodiscard]] virtual Facts GetFacts() const = 0;

    /// Leaves the medium's vault in `vault_`, or throws.
    virtual void Unlock(const std::string& location, const std::string& pin) = 0;
    virtual void SetPin(const std::string& newPin);

    /// Throws unless the medium is open.
    [[nodiscard]] virtual Vault& OpenVault();
    [[nodiscard]] virtual Slot ReadSlot();
    virtual void Put(const std::string& name, const std::string& value);

    /// `number` is a decimal text and counts from 1.
    void SelectSlot(const std::string& number);

    std::optional<Vault> vault_;

private:
    [[nodiscard]] std::optional<std::string> FindFact(std::string_view name) const;
    void ChangeSlot(const std::function<void(Slot&)>& change);

    size_t slot_ = 0;
};

} // namespace practice
