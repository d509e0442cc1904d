// The medium of the card in the practice reader. Its location is the number of a slot.
#include "companions/security/KeyMedium.h"
#include "companions/security/Media.h"
#include "companions/security/PracticeReader.h"
#include "companions/security/SecretPrompt.h"
#include "companions/server/Results.h"
#include "companions/storage/DataFiles.h"
#include "framework/Text.h"

namespace practice {

namespace {

constexpr size_t kSlotsOfACard = 5;

Vault::Place PlaceOf(const Card& card)
{
    return {card.Path(), "Die Chipkarte"};
}

Slots IssuedSlots(const Card& card)
{
    Slot slot = EmptySlot(card.procedureVersion, card.keyLength);
    if (card.procedureCode == kProcedureDdv) {
        for (const KeyId id : {KeyId::UserSignature, KeyId::UserCiphering}) {
            slot.GenerateKey(id);
            slot.ActivateKey(id);
        }
        for (const KeyId id : {KeyId::BankSignature, KeyId::BankCiphering})
            slot.keys[id] = {KeyStatus::Active, 1, 1};
    }
    return Slots(kSlotsOfACard, slot);
}

/// A PIN that the PIN pages would not let the user type must not get onto the card.
void CheckNewPin(const Card& card, const std::string& pin)
{
    if (card.procedureCode == kProcedureDdv && (pin.size() != card.maxPinLength || !IsAllDigits(pin)))
        throw Error(Format("Die PIN dieser Chipkarte muss aus %zu Ziffern bestehen.", card.maxPinLength),
                    SCARD_E_INVALID_CHV);
    if (pin.size() < card.minPinLength || pin.size() > card.maxPinLength)
        throw Error(Format("Die PIN dieser Chipkarte muss %zu bis %zu Zeichen lang sein.", card.minPinLength,
                           card.maxPinLength),
                    SCARD_E_INVALID_CHV);
}

[[noreturn]] void RefuseTransportPin()
{
    throw Error("Die Transport-PIN der Chipkarte muss zuerst geändert werden.", kTransportPinActive);
}

/// Medium and keypad both have a ChangePin, which one class cannot tell apart.
class Keypad : public IQorKeypadPin {
public:
    HRESULT STDMETHODCALLTYPE ChangePin(BSTR /*unused*/) noexcept final
    {
        return Guard([&] { return ChangePinOnKeypad() ? S_OK : S_FALSE; });
    }

    HRESULT STDMETHODCALLTYPE VerifyPin(BSTR /*unused*/) noexcept final
    {
        return Guard([&] { return VerifyPinOnKeypad() ? S_OK : S_FALSE; });
    }

private:
    // Both are false when the user cancels.
    virtual bool ChangePinOnKeypad() = 0;
    virtual bool VerifyPinOnKeypad() = 0;
};

class ChipCard : public KeyMedium, public IQorCardTerminalHolder, public Keypad {
public:
    explicit ChipCard(std::string_view procedureCode) : procedureCode_(procedureCode) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) noexcept override
    {
        if (object && id == __uuidof(IQorCardTerminalHolder))
            *object = static_cast<IQorCardTerminalHolder*>(this);
        else if (object && id == __uuidof(IQorKeypadPin) && hasKeypad_)
            *object = static_cast<IQorKeypadPin*>(this);
        else
            return KeyMedium::QueryInterface(id, object);
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return KeyMedium::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() noexcept override { return KeyMedium::Release(); }

    HRESULT STDMETHODCALLTYPE SetTerminal(IQorCardTerminal* terminal) noexcept override
    {
        return Guard([&] { terminal_ = ComPtr<IQorCardTerminal>(terminal); });
    }

    HRESULT STDMETHODCALLTYPE GetTerminal(IQorCardTerminal** terminal) noexcept override
    {
        return Guard([&] {
            Give(terminal, terminal_);
            return terminal_ ? S_OK : S_FALSE;
        });
    }

private:
    /// The keys of a DDV card are the bank's doing, and could not be made again.
    [[nodiscard]] bool Offers(REFIID id) const noexcept override
    {
        return id != __uuidof(IQorSecurityKeys) || procedureCode_ != kProcedureDdv;
    }

    [[nodiscard]] Facts GetFacts() const override
    {
        const Card* card = FindInsertedCard();
        return {MediaType::ChipCard, procedureCode_, kSlotsOfACard, card ? card->detailId : ""};
    }

    void Unlock(const std::string& location, const std::string& pin) override
    {
        if (!location.empty())
            SelectSlot(location);
        Verify(pin);
        if (!vault_)
            RefuseTransportPin();
    }

    void SetPin(const std::string& newPin) override
    {
        const DataLock lock;
        CheckNewPin(SuitableCard(), newPin);
        if (HasVerifiedTransportPin())
            vault_ = Vault::Create(PlaceOf(*verified_), newPin, IssuedSlots(*verified_));
        else
            KeyMedium::SetPin(newPin);
    }

    [[nodiscard]] Vault& OpenVault() override
    {
        if (verified_ && verified_ != FindInsertedCard())
            throw Error("Die Chipkarte wurde aus dem Übungskartenleser entfernt.", SCARD_W_REMOVED_CARD);
        if (HasVerifiedTransportPin())
            RefuseTransportPin();
        return KeyMedium::OpenVault();
    }

    /// The transport PIN lets its holder look at the slots, though not change them.
    [[nodiscard]] Slot ReadSlot() override
    {
        return HasVerifiedTransportPin() ? IssuedSlots(*verified_).front() : KeyMedium::ReadSlot();
    }

    bool VerifyPinOnKeypad() override
    {
        const std::optional<std::string> pin = TypeOnKeypad("Bitte geben Sie die PIN Ihrer Chipkarte ein.");
        if (pin)
            Unlock("", *pin);
        return pin.has_value();
    }

    bool ChangePinOnKeypad() override
    {
        const Card& card = SuitableCard();
        const bool hasPin = card.issuedWith != IssuedWith::NoPin || !card.IsAsIssued();
        if (hasPin) {
            const std::optional<std::string> pin = TypeOnKeypad("Bitte geben Sie die bisherige PIN ein.");
            if (!pin)
                return false;
            Verify(*pin);
        }

        const std::optional<std::string> newPin = AskForNewPin();
        if (newPin && hasPin)
            SetPin(*newPin);
        else if (newPin)
            Verify(*newPin);
        return newPin.has_value();
    }

    [[nodiscard]] static std::optional<std::string> TypeOnKeypad(const std::string& request)
    {
        return PromptForPin("Tastatur des Übungskartenlesers:\n" + request);
    }

    [[nodiscard]] static std::optional<std::string> AskForNewPin()
    {
        const std::optional<std::string> pin = TypeOnKeypad("Bitte geben Sie die neue PIN ein.");
        std::optional<std::string> again =
            pin ? TypeOnKeypad("Bitte wiederholen Sie die neue PIN.") : std::nullopt;
        if (again && again != pin)
            throw Error("Die Wiederholung stimmt nicht mit der neuen PIN überein.", SCARD_E_INVALID_CHV);
        return again;
    }

    [[nodiscard]] const Card& SuitableCard() const
    {
        const Card& card = InsertedCard();
        if (card.procedureCode != procedureCode_)
            throw Error("Im Übungskartenleser steckt eine Chipkarte anderer Art.", SCARD_E_CARD_UNSUPPORTED);
        return card;
    }

    /// A card without a PIN takes this one. A transport PIN is verified, but opens no vault.
    void Verify(const std::string& pin)
    {
        vault_.reset();
        verified_ = nullptr;

        const DataLock lock;
        const Card& card = SuitableCard();
        if (!card.IsAsIssued()) {
            vault_ = Vault::Unlock(PlaceOf(card), pin);
        } else if (card.issuedWith != IssuedWith::NoPin && pin != kIssuedPin) {
            RefuseWrongPin();
        } else if (card.issuedWith != IssuedWith::TransportPin) {
            CheckNewPin(card, pin);
            vault_ = Vault::Create(PlaceOf(card), pin, IssuedSlots(card));
        }
        verified_ = &card;
    }

    /// It no longer counts once another object has replaced it.
    [[nodiscard]] bool HasVerifiedTransportPin() const
    {
        return verified_ && verified_ == FindInsertedCard() &&
               verified_->issuedWith == IssuedWith::TransportPin && verified_->IsAsIssued();
    }

    const std::string_view procedureCode_;
    const bool hasKeypad_ = ReaderHasKeypad();
    ComPtr<IQorCardTerminal> terminal_;
    /// The card whose PIN or transport PIN was given last.
    const Card* verified_ = nullptr;
};

} // namespace

ComPtr<IUnknown> MakeDdvCard()
{
    return AsUnknown(Make<ChipCard>(kProcedureDdv));
}

ComPtr<IUnknown> MakeRdhCard()
{
    return AsUnknown(Make<ChipCard>(kProcedureRdh));
}

} // namespace practice
