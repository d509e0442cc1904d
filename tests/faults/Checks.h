// What every walk of the fault sweep must leave, whatever the journey: the files and values that it does not
// work on as they were, those that it does whole, no key file of its own left with keys that nobody has, no
// key active that nobody granted, and the earlier contacts usable.
#pragma once

#include "tests/faults/Schedule.h"
#include "tests/faults/Snapshot.h"
#include "tests/faults/Told.h"
#include "tests/faults/World.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace faults {

class Checks {
public:
    /// Against the world as it is now, before the first walk. `keysBefore` are those of every key file and of
    /// the card, by their names; `importable` the moduli of the bank's keys in its own file.
    Checks(std::map<std::string, MediumKeys> keysBefore, std::set<std::string> importable);

    /// Every walk begins from the world as it was before the first.
    void Restore() const { snapshot_.Restore(); }

    /// Those that the walk does not work on are as they were, and those that it does are whole.
    void ExpectOnlyItsFilesChanged(const std::vector<std::string>& worksOn) const;

    /// A key file that the walk has made is of use only to a contact, or to a bank that holds its keys or
    /// may hold them: once they have gone to the bank, a failure does not tell whether it has them.
    void ExpectNoKeyFileLeftUnused(const Told& told) const;

    /// A key that is new on a medium is active only when the bank holds its pair or, for a key of the bank,
    /// the user has gone on from the page that showed its hash, or has imported it from the bank's file.
    void ExpectNoKeyActivatedUnasked(const Told& told) const;

    /// Each medium holds its keys of before, pending ones included, or what the walk has told the user: the
    /// bank's keys whose hash a page showed him, or that he imported from the bank's own file, his own that
    /// the bank holds or that the page which makes them has made; a key is taken away only when the bank has
    /// locked it, or when the medium has gone to another bank or user. The medium names the bank's user as
    /// before, unless it holds other keys of the bank, which came with their name.
    void ExpectKeysOfBeforeOrTold(const Told& told, const std::string& movedToAnotherBank) const;

    /// A signature key that the bank has taken on the walk is still on a medium of its user: a medium that
    /// lets go of keys that the bank holds can no longer sign, nor change its keys.
    void ExpectTheBanksKeysOnAMedium() const;

    /// Everything that the checks compare, by name: which files the walk has made, changed or taken away,
    /// the texts of the components' records among them, each key of each medium, and whom it names.
    using Picture = std::map<std::string, std::string>;
    [[nodiscard]] Picture PictureNow() const;

    /// Of the world that a good day has left; noted for two good days, so that what differs between them,
    /// such as generated keys, is not held against a walk.
    void NoteGoodDay(const Told& told);
    [[nodiscard]] bool KnowsTwoGoodDays() const { return goodDays_.size() > 1; }

    /// After a walk that went through although a call that changes what is stored failed, and has left
    /// this: unless an error box, an error line or a page that showed something else than on both good days
    /// has told the user, it is all as a good day leaves it, or the failure has been swallowed.
    void ExpectAsOnAGoodDay(const FailingCall& call, const Told& told, const Picture& left) const;

    /// Each earlier contact still opens its medium.
    static void ExpectEarlierContactsUsable();

private:
    /// A key file or the card, with the user at the key bank whose keys it holds.
    struct Medium {
        std::string name;
        std::string userId;
        std::function<MediumKeys()> read;
    };
    [[nodiscard]] static std::vector<Medium> Media();
    /// Empty when the medium can be read. Opening a key file costs the stretching of its pass phrase, so a
    /// medium is read again only when its file has changed.
    std::string ReadNow(const Medium& medium, MediumKeys& keys) const;
    struct Read {
        bool done = false;
        /// Of the medium's file; nothing when it is not there.
        std::optional<std::string> content;
        std::string failure;
        MediumKeys keys;
    };
    mutable std::map<std::string, Read> media_;

    /// Whether a key of the bank on the medium is one that the user has been told of.
    [[nodiscard]] bool IsFromTheBank(const Told& told, const MediumKeys& keys, KeyId key) const;

    /// By its own hash or by that of the bank's signature key, which vouches for its ciphering key; or one of
    /// the bank's own file, taken whole, or with which the user has gone on to his keys.
    [[nodiscard]] bool IsConfirmed(const Told& told, const MediumKeys& keys, KeyId key) const;

    Snapshot snapshot_;
    std::map<std::string, MediumKeys> keysBefore_;
    std::set<std::string> importable_;
    /// By the user, before the first walk.
    std::map<std::string, std::string> signatureKeysHeld_;
    std::vector<Picture> goodDays_;
    /// What the pages showed on each good day.
    std::vector<std::map<std::string, std::string>> goodDayTexts_;
};

/// Empty when the file is whole: a file of the components that they can read, a key file that opens, a
/// letter with its end.
[[nodiscard]] std::string DamageOf(const std::string& path);

} // namespace faults
