#include "companions/security/KeyMedium.h"

#include "companions/server/Results.h"
#include "components/api/Properties.h"
#include "framework/Text.h"

namespace practice {

namespace {

void CheckKeyLength(std::string_view bits)
{
    if (bits != "768" && bits != "1024" && bits != "1536" && bits != "2048")
        throw Error("Diese Schlüssellänge wird nicht unterstützt.", E_INVALIDARG);
}

} // namespace

HRESULT KeyMedium::PutProperty(BSTR name, BSTR value) noexcept
{
    return Guard([&] {
        const std::string property = BstrToText(name);
        const std::string text = BstrToText(value);
        if (property == prop::kDesiredKeyLen)
            CheckKeyLength(text);

        if (property == prop::kContactIndex)
            SelectSlot(text);
        else if (FindFact(property))
            throw Error("Diese Eigenschaft des Sicherheitsmediums kann nicht geändert werden.",
                        E_ACCESSDENIED);
        // A slot is ready for a contact as it is, and what it holds is the wizard's proposal.
        else if (property != prop::kPepareNewContact)
            Put(property, text);
    });
}

HRESULT KeyMedium::GetProperty(BSTR name, BSTR* value) noexcept
{
    return Guard([&] {
        const std::string property = BstrToText(name);
        const std::optional<std::string> fact = FindFact(property);
        Give(value, fact ? *fact : ReadSlot().GetProperty(property));
    });
}

HRESULT KeyMedium::Open(BSTR location, BSTR pin) noexcept
{
    return Guard([&] {
        vault_.reset();
        Unlock(BstrToText(location), BstrToText(pin));
    });
}

HRESULT KeyMedium::StoreKey(LONG key, LONG number, LONG version, BSTR modulus, LONG /*flags*/,
                            BSTR /*extra*/) noexcept
{
    return Guard([&] {
        ChangeSlot([&](Slot& slot) { slot.StoreBankKey(KeyId{key}, number, version, BstrToText(modulus)); });
    });
}

HRESULT KeyMedium::GetKeyAttribute(LONG key, LONG item, BSTR* value) noexcept
{
    return Guard([&] { Give(value, ReadSlot().GetKeyAttribute(KeyId{key}, KeyItem{item})); });
}

HRESULT KeyMedium::GenerateKey(LONG key) noexcept
{
    return Guard([&] { ChangeSlot([&](Slot& slot) { slot.GenerateKey(KeyId{key}); }); });
}

HRESULT KeyMedium::ActivateKey(LONG key) noexcept
{
    return Guard([&] { ChangeSlot([&](Slot& slot) { slot.ActivateKey(KeyId{key}); }); });
}

HRESULT KeyMedium::ChangePin(BSTR newPin) noexcept
{
    return Guard([&] { SetPin(BstrToText(newPin)); });
}

HRESULT KeyMedium::ResetBankKey(LONG key) noexcept
{
    return Guard([&] {
        if (!IsBankKey(KeyId{key}))
            throw Error("Dieser Schlüssel ist kein Bankschlüssel.", E_INVALIDARG);
        ChangeSlot([&](Slot& slot) { slot.keys.erase(KeyId{key}); });
    });
}

HRESULT KeyMedium::ResetKey(LONG key) noexcept
{
    return Guard([&] { ChangeSlot([&](Slot& slot) { slot.keys.erase(KeyId{key}); }); });
}

HRESULT KeyMedium::Sign(LONG key, BSTR message, BSTR* signature) noexcept
{
    return Guard([&] {
        if (IsBankKey(KeyId{key}))
            throw Error("Mit einem Bankschlüssel kann nicht unterschrieben werden.", E_INVALIDARG);
        Give(signature, RsaSign(ReadSlot().GetKey(KeyId{key}).privateKey, BstrToText(message)));
    });
}

void KeyMedium::SetPin(const std::string& newPin)
{
    OpenVault().ChangePassPhrase(newPin);
}

Vault& KeyMedium::OpenVault()
{
    if (!vault_)
        throw Error("Das Sicherheitsmedium ist nicht geöffnet.", E_ACCESSDENIED);
    return *vault_;
}

Slot KeyMedium::ReadSlot()
{
    return OpenVault().Read().at(slot_);
}

void KeyMedium::Put(const std::string& name, const std::string& value)
{
    ChangeSlot([&](Slot& slot) { slot.properties[name] = value; });
}

void KeyMedium::SelectSlot(const std::string& number)
{
    const auto index = static_cast<size_t>(ToInt(number)) - 1;
    if (!IsAllDigits(number) || index >= GetFacts().capacity)
        throw Error("Diesen Speicherplatz gibt es auf dem Sicherheitsmedium nicht.", E_INVALIDARG);
    slot_ = index;
}

std::optional<std::string> KeyMedium::FindFact(std::string_view name) const
{
    const Facts facts = GetFacts();
    if (name == prop::kSecurityMediaType)
        return std::to_string(static_cast<int>(facts.type));
    if (name == prop::kSecurityProcedureCode)
        return std::string(facts.procedureCode);
    if (name == prop::kSecurityMediaDetailID)
        return std::string(facts.detailId);
    if (name == prop::kContactCapacity)
        return std::to_string(facts.capacity);
    if (name == prop::kContactIndex)
        return std::to_string(slot_ + 1);
    // A DDV card identifies the customer's system by itself; everybody else gets an id from the bank.
    if (name == prop::kCustomerSystemStatus)
        return facts.procedureCode == kProcedureDdv ? "0" : "1";
    return std::nullopt;
}

void KeyMedium::ChangeSlot(const std::function<void(Slot&)>& change)
{
    OpenVault().Change([&](Slots& slots) { change(slots.at(slot_)); });
}

} // namespace practice
