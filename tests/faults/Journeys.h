// The journeys that the fault sweep walks: how each begins, what the user does on it, what a good day leaves,
// which files it works on, and what the user must have been told of what the bank did.
#pragma once

#include "tests/faults/Told.h"
#include "tests/faults/World.h"
#include "tests/harness/User.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace faults {

/// The user of a bank whom a journey's requests are about.
struct BankUser {
    const std::string& bankCode;
    const char* userId;
};

/// What a walk has left of the user whom its bank request is about, at his bank, on his key file and in his
/// contact.
struct Aftermath {
    const Told& told;
    practice::Record before;
    practice::Record after;
    MediumKeys keys;
    ContactState contactBefore;
    ContactState contact;
};

struct Journey {
    const char* name;
    /// The application, with windows owned by `owner`.
    void (*start)(HWND owner);
    /// Throws std::runtime_error where the user sees something else than on a good day.
    void (*walk)(User& user);
    /// What a walk that went as on a good day has left.
    void (*expectDone)();
    /// The full paths of the files that the walk may change, create or remove.
    std::vector<std::string> (*worksOn)();
    /// Nothing when the walk sends no bank anything that it keeps.
    std::optional<BankUser> bankUser;
    /// That the user was told what the bank did, and that the contact holds it.
    void (*expectTruth)(const Aftermath& left);
    /// The key file of the bank user, if he has one.
    const char* keyFile = nullptr;
    /// The buttons that begin the steps that may end in an error box.
    std::vector<UINT> again = {kWizardNext, kWizardFinish};
    /// In the reader from before the walk.
    PracticeCard card = PracticeCard::None;
    /// Adds to the world what the journey alone needs, before its good day.
    void (*prepare)() = nullptr;
    /// Whether the journey moves its key file to another bank, whose keys the move ends: on any of its walks
    /// the old ones may be gone, or replaced by new ones, and only a key of the old bank left active under
    /// the new one counts.
    bool movesTheKeyFile = false;
};

void PrintTo(const Journey& journey, std::ostream* out);

[[nodiscard]] std::span<const Journey> Journeys();

} // namespace faults
