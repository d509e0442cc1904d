#pragma once

#include "components/Security.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What the medium named (its bank and its user) before this run gave it other names, for as long as
/// keys made for the old names may still be active on it.
///
/// A medium that names one bank or user while the keys of another are in force would offer those keys to
/// the next run as its own, which would then neither reset them nor fetch the right ones.
class MediumNamesBefore {
public:
    /// Reads what the medium holds under the name, unless it is noted already. Call it ahead of the write,
    /// since a write that fails may have done its work.
    void Note(const qor::Security& medium, std::string_view name);

    /// The keys of before are gone: the new names may stay.
    void Forget() noexcept { names_.clear(); }

    /// Writes every value noted back, the last first, whatever the medium holds now, and forgets them.
    /// It runs as the run ends, when a failure has been told already: its own failures are ignored.
    void PutBack(const qor::Security& medium);

private:
    std::vector<std::pair<std::string, std::string>> names_;
};
