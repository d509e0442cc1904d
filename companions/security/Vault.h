#pragma once

#include "companions/security/Crypto.h"
#include "companions/security/Slot.h"

namespace practice {

inline constexpr HRESULT kWrongPin = SCARD_W_WRONG_CHV;
inline constexpr HRESULT kDamagedMedium = STG_E_DOCFILECORRUPT;

[[noreturn]] void RefuseWrongPin();

/// The file behind a key file or a practice card: slots, sealed under a pass phrase.
///
/// It keeps the key and none of the content. Every call goes to the file under the data lock, so that
/// any number of objects and processes may have one medium open.
class Vault {
public:
    struct Place {
        std::string path;
        /// How a message begins that speaks of it: "Die Chipkarte".
        std::string subject;
    };

    /// Throws for a file that is missing, foreign or damaged, and for a wrong pass phrase.
    [[nodiscard]] static Vault Unlock(Place place, std::string_view passPhrase);

    /// Replaces whatever is at the place.
    [[nodiscard]] static Vault Create(Place place, std::string_view passPhrase, const Slots& slots);

    /// The bytes at a place, whatever they are. Throws when there is no file.
    [[nodiscard]] static std::string Load(const Place& place);

    [[nodiscard]] Slots Read() const;
    /// Writes nothing when `change` throws.
    void Change(const std::function<void(Slots&)>& change) const;
    void ChangePassPhrase(std::string_view passPhrase);

private:
    Vault(Place place, std::string_view passPhrase, std::string salt, std::uint32_t rounds);

    void Write(const Slots& slots) const;

    Place place_;
    std::string salt_;
    std::uint32_t rounds_;
    SealingKey key_;
};

} // namespace practice
