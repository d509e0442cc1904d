#pragma once

#include "companions/security/Crypto.h"
#include "companions/security/Slot.h"

#include <functional>
#include <vector>

namespace practice {

inline constexpr HRESULT kWrongPin = SCARD_W_WRONG_CHV;
inline constexpr HRESULT kDamagedMedium = STG_E_DOCFILECORRUPT;

[[noreturn]] void RefuseWrongPin();

/// A user's part of the file behind a key file or a practice card: slots, sealed under his pass phrase.
/// A key file has a part for each user name; a card has one, of the user without a name.
///
/// It keeps the key and none of the content. Every call goes to the file under the data lock, so that
/// any number of objects and processes may have one medium open.
class Vault {
public:
    struct Place {
        std::string path;
        /// How a message begins that speaks of it: "Die Chipkarte".
        std::string subject;
        /// Whose part of the file.
        std::string user;
    };

    /// What a file tells without a pass phrase.
    struct Outline {
        /// The file was written before files held several users. It has one part, of the user without a
        /// name, and no format.
        bool older = false;
        /// What the creator of the file said it was, such as a key file's procedure version.
        std::string format;
        std::vector<std::string> users;

        [[nodiscard]] bool Holds(std::string_view user) const;
    };

    /// Throws for a file that is missing, foreign or damaged.
    [[nodiscard]] static Outline Survey(const Place& place);

    /// Throws for a file that is missing, foreign or damaged, that holds no part of the user, and for a
    /// wrong pass phrase.
    [[nodiscard]] static Vault Unlock(Place place, std::string_view passPhrase);

    /// Of a file from before files held several users, for the user of the place, who takes its one part
    /// over. The file stays as it is until the first change, which writes it in the present form, with
    /// his part alone and of the format that `formatOf` gives for his slots. Throws as Unlock does.
    [[nodiscard]] static Vault TakeOver(Place place, std::string_view passPhrase,
                                        const std::function<std::string(const Slots&)>& formatOf);

    /// A file with the one user. Replaces whatever is at the place.
    [[nodiscard]] static Vault Create(Place place, std::string_view passPhrase, const Slots& slots,
                                      std::string_view format = {});

    /// Gives a file a part for one more user. The parts of the others stay as they are.
    [[nodiscard]] static Vault Join(Place place, std::string_view passPhrase, const Slots& slots);

    /// The bytes at a place, whatever they are. Throws when there is no file.
    [[nodiscard]] static std::string Load(const Place& place);

    [[nodiscard]] Slots Read() const;
    /// Writes nothing when `change` throws.
    void Change(const std::function<void(Slots&)>& change) const;
    void ChangePassPhrase(std::string_view passPhrase);

    /// Every part of a file, as Vault.cpp reads and writes them.
    struct Contents;

private:
    Vault(Place place, std::string_view passPhrase, std::string salt, std::uint32_t rounds);

    /// For the user of the place, the part of `user` in the contents. Throws for a wrong pass phrase.
    [[nodiscard]] static Vault OpenPart(Place place, std::string_view passPhrase, const Contents& contents,
                                        std::string_view user);

    [[nodiscard]] Slots ReadFrom(const Contents& contents) const;
    /// Puts the user's part into the contents, and them into the file.
    void Write(Contents contents, const Slots& slots) const;

    Place place_;
    std::string salt_;
    std::uint32_t rounds_;
    SealingKey key_;
    /// For a file from before that the user has taken over: its format, once it is written.
    std::string formatTakenOver_;
};

} // namespace practice
