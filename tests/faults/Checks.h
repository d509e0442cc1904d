// What every walk of the fault sweep must leave, whatever the journey: the files and values that it does not
// work on as they were, those that it does whole, no key file of its own left with keys that nobody has, no
// key active that nobody granted, and the earlier contacts usable.
#pragma once

#include "tests/faults/Snapshot.h"
#include "tests/faults/Told.h"
#include "tests/faults/World.h"

#include <map>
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

    /// Each earlier contact still opens its medium.
    static void ExpectEarlierContactsUsable();

private:
    /// By its own hash or by that of the bank's signature key, which vouches for its ciphering key; or one of
    /// the bank's own file, taken whole, or with which the user has gone on to his keys.
    [[nodiscard]] bool IsConfirmed(const Told& told, const MediumKeys& keys, KeyId key) const;

    Snapshot snapshot_;
    std::map<std::string, MediumKeys> keysBefore_;
    std::set<std::string> importable_;
};

/// Empty when the file is whole: a file of the components that they can read, a key file that opens, a
/// letter with its end.
[[nodiscard]] std::string DamageOf(const std::string& path);

} // namespace faults
