#include "companions/security/Media.h"

#include "companions/security/Credentials.h"
#include "companions/security/SecretPrompt.h"
#include "companions/server/ComObject.h"
#include "framework/Bstr.h"
#include "framework/ComError.h"
#include "framework/Files.h"
#include "framework/Text.h"

namespace practice {

namespace {

template <class Interface>
ComPtr<Interface> TryQuery(IUnknown* object)
{
    ComPtr<Interface> found;
    if (object)
        object->QueryInterface(__uuidof(Interface), found.put_void());
    return found;
}

template <class Interface, class... Parameters, class... Arguments>
void Call(IUnknown* medium, HRESULT (STDMETHODCALLTYPE Interface::*operation)(Parameters...),
          Arguments... arguments)
{
    const auto called = TryQuery<Interface>(medium);
    if (!called)
        throw Error("Das Sicherheitsmedium ist für diesen Vorgang nicht geeignet.", E_NOINTERFACE);
    ThrowIfFailed((called.get()->*operation)(arguments...), *medium, __uuidof(Interface));
}

/// Calls an operation whose last parameter gives a text.
template <class Operation, class... Arguments>
std::string GetText(IUnknown* medium, Operation operation, Arguments... arguments)
{
    Bstr text;
    Call(medium, operation, arguments..., text.put());
    return text.ToText();
}

ComPtr<IUnknown> MakeMedium(const std::string& progId)
{
    if (EqualsNoCase(progId, progid::kSecurityKeyFile))
        return MakeKeyFile();
    if (EqualsNoCase(progId, progid::kSecurityDdvCard))
        return MakeDdvCard();
    if (EqualsNoCase(progId, progid::kSecurityRdhCard))
        return MakeRdhCard();
    if (EqualsNoCase(progId, progid::kSecurityPinTan))
        return MakePinTanMedium();
    throw Error("Das Sicherheitsmedium des Kontakts ist unbekannt.", REGDB_E_CLASSNOTREG);
}

std::string AskForPinOf(const std::string& progId, const std::string& location)
{
    if (!EqualsNoCase(progId, progid::kSecurityKeyFile))
        return AskForPin("Bitte geben Sie die PIN Ihrer Chipkarte ein.");
    const std::string path = PathOfLocation(location);
    return AskForPin(Format("Bitte geben Sie die PIN (Passwort) der Schlüsseldatei \"%s\" ein.",
                            PathFindFileNameA(path.c_str())));
}

} // namespace

ComPtr<IQorSecurity> OpenMedium(const std::string& progId, const std::string& location,
                                const std::optional<std::string>& pin)
{
    auto medium = TryQuery<IQorSecurity>(MakeMedium(progId).get());
    if (pin || !MediumAccess(medium).IsPinTan()) {
        Call(medium.get(), &IQorSecurity::Open, Bstr(location).get(),
             Bstr(pin ? *pin : AskForPinOf(progId, location)).get());
    }
    return medium;
}

std::string MediumAccess::GetProperty(std::string_view name) const
{
    return GetText(medium_.get(), &IQorSecurity::GetProperty, Bstr(name).get());
}

bool MediumAccess::IsPinTan() const
{
    return static_cast<bool>(TryQuery<IPracticeSecrets>(medium_.get()));
}

std::string MediumAccess::GetPin() const
{
    return GetText(medium_.get(), &IPracticeSecrets::GetPin);
}

std::string MediumAccess::TakeTan() const
{
    return GetText(medium_.get(), &IPracticeSecrets::TakeTan);
}

PublicKey MediumAccess::GetKey(KeyId id) const
{
    const auto read = [&](KeyItem item) {
        return GetText(medium_.get(), &IQorSecurity::GetKeyAttribute, static_cast<LONG>(id),
                       static_cast<LONG>(item));
    };
    const KeyStatus status{ToInt(read(KeyItem::Status))};
    if (status == KeyStatus::Absent)
        return {};
    return {status, ToInt(read(KeyItem::Number)), ToInt(read(KeyItem::Version)), read(KeyItem::Modulus)};
}

void MediumAccess::StoreBankKey(KeyId id, int number, int version, std::string_view modulus) const
{
    Call(medium_.get(), &IQorSecurity::StoreKey, static_cast<LONG>(id), number, version, Bstr(modulus).get(),
         0, nullptr);
}

std::string MediumAccess::Sign(KeyId id, std::string_view message) const
{
    return GetText(medium_.get(), &IPracticeSigner::Sign, static_cast<LONG>(id), Bstr(message).get());
}

} // namespace practice
