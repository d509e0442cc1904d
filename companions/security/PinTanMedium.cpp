// The PIN/TAN medium stores nothing: it holds what it is told for as long as it lives.
#include "companions/security/Credentials.h"
#include "companions/security/Media.h"
#include "companions/security/SecretPrompt.h"
#include "companions/server/Results.h"
#include "components/api/Properties.h"

#include <map>

namespace practice {

namespace {

class PinTanMedium : public ComObject<IQorSecurity, IPracticeSecrets> {
public:
    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) noexcept override
    {
        return Guard([&] {
            // Kept apart, so that it cannot be read back.
            (BstrToText(name) == prop::kTAN ? tan_ : properties_[BstrToText(name)]) = BstrToText(value);
        });
    }

    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, BSTR* value) noexcept override
    {
        return Guard([&] { Give(value, properties_[BstrToText(name)]); });
    }

    HRESULT STDMETHODCALLTYPE Open(BSTR /*location*/, BSTR pin) noexcept override { return ChangePin(pin); }

    HRESULT STDMETHODCALLTYPE StoreKey(LONG, LONG, LONG, BSTR, LONG, BSTR) noexcept override
    {
        return Guard(RefuseKeys);
    }

    HRESULT STDMETHODCALLTYPE GetKeyAttribute(LONG /*key*/, LONG item, BSTR* value) noexcept override
    {
        return Guard([&] {
            if (KeyItem{item} != KeyItem::Status)
                RefuseKeys();
            Give(value, std::to_string(static_cast<LONG>(KeyStatus::Absent)));
        });
    }

    HRESULT STDMETHODCALLTYPE GenerateKey(LONG) noexcept override { return Guard(RefuseKeys); }
    HRESULT STDMETHODCALLTYPE ActivateKey(LONG) noexcept override { return Guard(RefuseKeys); }

    HRESULT STDMETHODCALLTYPE ChangePin(BSTR newPin) noexcept override
    {
        return Guard([&] { pin_ = BstrToText(newPin); });
    }

    HRESULT STDMETHODCALLTYPE GetPin(BSTR* pin) noexcept override
    {
        return Guard([&] {
            if (!pin_)
                pin_ = AskForPin("Bitte geben Sie die Online-PIN Ihres Homebanking Kontakts ein.");
            Give(pin, *pin_);
        });
    }

    HRESULT STDMETHODCALLTYPE TakeTan(BSTR* tan) noexcept override
    {
        return Guard([&] {
            Give(tan, tan_.empty() ? AskForTan("Bitte bestätigen Sie den Auftrag mit einer TAN.")
                                   : std::exchange(tan_, {}));
        });
    }

private:
    static void RefuseKeys() { throw Error("Das PIN/TAN-Verfahren verwendet keine Schlüssel.", E_NOTIMPL); }

    std::map<std::string, std::string> properties_{{std::string(prop::kSecurityMediaType), "4"},
                                                   {std::string(prop::kCustomerSystemStatus), "1"}};
    std::optional<std::string> pin_;
    std::string tan_;
};

} // namespace

ComPtr<IUnknown> MakePinTanMedium()
{
    return AsUnknown(Make<PinTanMedium>());
}

} // namespace practice
