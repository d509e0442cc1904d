// The security components as the rest of TVQOR.DLL sees them.
#pragma once

#include "components/api/Keys.h"
#include "components/api/SecurityInterfaces.h"
#include "framework/ComPtr.h"

#include <optional>
#include <string>

namespace practice {

[[nodiscard]] ComPtr<IUnknown> MakeKeyFile();
[[nodiscard]] ComPtr<IUnknown> MakeDdvCard();
[[nodiscard]] ComPtr<IUnknown> MakeRdhCard();
[[nodiscard]] ComPtr<IUnknown> MakePinTanMedium();
[[nodiscard]] ComPtr<IUnknown> MakeCardTerminalManager();
[[nodiscard]] ComPtr<IQorCardTerminal> MakeCardTerminal();

/// Opens a contact's medium from its "SecurityProgID" and "SecurityMediaID". Without a PIN, a key file or
/// card asks for it at once, and the PIN/TAN medium when it is first needed.
///
/// Use the result for one task only: it stops working when another object changes the medium's PIN.
[[nodiscard]] ComPtr<IQorSecurity> OpenMedium(const std::string& progId, const std::string& location,
                                              const std::optional<std::string>& pin);

struct PublicKey {
    KeyStatus status = KeyStatus::Absent;
    int number = 0;
    int version = 0;
    std::string modulus; ///< as hex text
};

/// What a dialog with a bank does with a medium. A failure is thrown with the medium's own description.
///
/// A DDV card comes from its bank ready for use: it signs with keys that are active from the start, and
/// reports the bank's keys as active without showing them.
class MediumAccess {
public:
    explicit MediumAccess(ComPtr<IQorSecurity> medium) noexcept : medium_(std::move(medium)) {}

    [[nodiscard]] std::string GetProperty(std::string_view name) const;

    [[nodiscard]] bool IsPinTan() const;
    /// Asked for once, and then remembered.
    [[nodiscard]] std::string GetPin() const;
    /// The one that was put as "TAN", or else asked for. Either serves once.
    [[nodiscard]] std::string TakeTan() const;

    [[nodiscard]] PublicKey GetKey(KeyId id) const;
    /// The key is not active until the user has confirmed it.
    void StoreBankKey(KeyId id, int number, int version, std::string_view modulus) const;
    /// With one of the user's keys, active or not, over a text; RsaVerify checks the result.
    [[nodiscard]] std::string Sign(KeyId id, std::string_view message) const;

private:
    ComPtr<IQorSecurity> medium_;
};

} // namespace practice
