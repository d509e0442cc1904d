// Every contact is one file. Its identity is the file's name and stands nowhere else, so the file system
// itself refuses a second contact of the same identity, and a change of identity is a single rename.
#pragma once

#include "companions/contacts/CustomerData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

struct ListedContact {
    Identity identity;
    /// The property "ID", which a contact keeps for life.
    std::string id;
    std::string name;
    /// The whole file as it was listed, and the `DataChangeCount` under which it was.
    Record record;
    std::optional<std::int64_t> changes;
};

/// All contacts whose files can be read, ordered by identity.
[[nodiscard]] std::vector<ListedContact> ListContacts();

/// Throws `Error` when there is a file for this contact that cannot be read.
void CheckContactFile(const Identity& identity);

[[nodiscard]] ListedContact CreateContactFile(const Identity& identity);
void RemoveContactFile(const Identity& identity);

/// Reads the file again whenever another object or process has changed the data since it was read last,
/// so that it sees what they write; and it writes only over what it has read just before, under the lock,
/// so that it loses none of it.
class ContactFile final : public CustomerData {
public:
    explicit ContactFile(const ListedContact& contact);

    [[nodiscard]] std::string Get(std::string_view name) override;
    void Put(std::string_view name, std::string_view text) override;

private:
    /// The file as it was last read or written, and the `DataChangeCount` of then.
    struct Reading {
        std::string path;
        std::optional<std::int64_t> changes;
        Record record;
    };

    /// As the file is now: read anew only when the data has changed. Null when it has been removed.
    [[nodiscard]] const Record* Current();
    /// Follows a contact whose identity somebody else has changed. Nothing when it has been removed.
    [[nodiscard]] std::optional<Record> Find();
    /// Hold a `DataLock` from reading or writing the record to this.
    void Remember(const Record& record);
    void Rename(const Identity& identity);

    Identity identity_;
    std::string id_;
    std::optional<Reading> reading_;
};

} // namespace practice
