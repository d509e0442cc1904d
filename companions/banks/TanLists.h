#pragma once

#include "companions/segments/Segment.h"
#include "companions/storage/Record.h"

namespace practice {

/// The standard's codes for what a TAN was used for.
enum class TanUse { ChangePin = 2, Unlock = 3, ActivateList = 4 };

/// A user's TAN lists with the story of their use. They are kept as the segments that report them, and
/// numbered from 1. A user starts with one list, which is active.
class TanLists {
public:
    explicit TanLists(const Record& user);
    void SaveTo(Record& user) const;

    /// The number of the new list, which is not active yet.
    [[nodiscard]] std::string Issue();
    /// False unless that list is waiting to be activated.
    [[nodiscard]] bool Activate(const std::string& number);
    /// Without a number, the active list. False when there is no such list, or it is of no use any more.
    [[nodiscard]] bool Block(const std::string& number);

    /// On the active list, or else on the latest.
    void NoteUse(TanUse use);

    /// One segment of this name for each list.
    [[nodiscard]] Segments Report(const std::string& name) const;

private:
    /// Null when there is none.
    [[nodiscard]] Segment* Find(const char* field, const std::string& value);

    Segments lists_;
};

} // namespace practice
