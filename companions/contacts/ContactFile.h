// Every contact is one file. Its identity is the file's name and stands nowhere else, so the file system
// itself refuses a second contact of the same identity, and a change of identity is a single rename.
#pragma once

#include "companions/contacts/CustomerData.h"

#include <vector>

namespace practice {

struct ListedContact {
    Identity identity;
    /// The property "ID", which a contact keeps for life.
    std::string id;
    std::string name;
};

/// All contacts whose files can be read, ordered by identity.
[[nodiscard]] std::vector<ListedContact> ListContacts();

/// Throws `Error` when there is a file for this contact that cannot be read.
void CheckContactFile(const Identity& identity);

[[nodiscard]] ListedContact CreateContactFile(const Identity& identity);
void RemoveContactFile(const Identity& identity);

/// Keeps nothing in memory, so that it sees what other objects and processes write, and loses none of it.
class ContactFile final : public CustomerData {
public:
    explicit ContactFile(const ListedContact& contact) : identity_(contact.identity), id_(contact.id) {}

    [[nodiscard]] std::string Get(std::string_view name) override;
    void Put(std::string_view name, std::string_view text) override;

private:
    /// Follows a contact whose identity somebody else has changed. Nothing when it has been removed.
    [[nodiscard]] std::optional<Record> Find();
    void Rename(const Identity& identity);

    Identity identity_;
    std::string id_;
};

} // namespace practice
