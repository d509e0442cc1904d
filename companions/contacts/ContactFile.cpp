#include "companions/contacts/ContactFile.h"

#include "companions/server/ComObject.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"
#include "framework/ComError.h"
#include "framework/Files.h"
#include "framework/Guid.h"
#include "framework/Text.h"

#include <algorithm>

namespace practice {

namespace {

constexpr std::string_view kFolder = "Contacts";
constexpr std::string_view kExtension = ".contact";

std::string FileNameOf(const Identity& identity)
{
    return (std::to_string(identity.country) + '_' + EscapeFileName(identity.bankCode) + '_' +
            EscapeFileName(identity.userId))
        .append(kExtension);
}

/// Nothing for a file that is not named like a contact.
std::optional<Identity> IdentityOf(const std::string& fileName)
{
    std::string_view rest = fileName;
    Identity identity{ToInt(std::string(TakeField(rest, '_'))), UnescapeFileName(TakeField(rest, '_')),
                      UnescapeFileName(TakeField(rest, '.'))};
    if (FileNameOf(identity) != fileName)
        return std::nullopt;
    return identity;
}

std::string PathOf(const Identity& identity)
{
    return DataPath(JoinPath(kFolder, FileNameOf(identity)));
}

std::optional<Record> LoadIfReadable(const Identity& identity)
{
    try {
        return Record::Load(PathOf(identity));
    } catch (const Error&) {
        return std::nullopt;
    }
}

void RequireFreeIdentity(const Identity& identity)
{
    if (identity.bankCode.empty() || identity.userId.empty())
        throw Error("Ein Kontakt braucht eine Bankleitzahl und eine Benutzerkennung.", E_INVALIDARG);
    if (Record::Load(PathOf(identity)))
        throw Error("Es gibt bereits einen Kontakt mit dieser Bankleitzahl und dieser Benutzerkennung.",
                    HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS));
}

[[noreturn]] void ThrowContactGone()
{
    throw Error("Dieser Kontakt ist nicht mehr vorhanden.", STG_E_FILENOTFOUND);
}

std::string NewId()
{
    GUID id{};
    ThrowIfFailed(CoCreateGuid(&id));
    return GuidToText(id);
}

/// What the component itself notes when a property is written.
void NoteConsequences(Record& record, std::string_view name, std::string_view text)
{
    if (name == prop::kBPD && text.empty())
        record.Put(prop::kNeedSynchronisation, "1");
    if (name == prop::kSecurityProgID) {
        const bool hasOwnKeys = text == progid::kSecurityKeyFile || text == progid::kSecurityRdhCard;
        record.Put(prop::kCanChangeKeys, hasOwnKeys ? "1" : "");
    }
}

} // namespace

std::vector<ListedContact> ListContacts()
{
    const DataLock lock;
    std::vector<ListedContact> contacts;
    const std::optional<std::int64_t> changes = DataChangeCount();
    for (const std::string& path : FindFiles(JoinPath(DataPath(kFolder), "*").append(kExtension))) {
        const std::optional<Identity> identity = IdentityOf(PathFindFileNameA(path.c_str()));
        if (std::optional<Record> record = identity ? LoadIfReadable(*identity) : std::nullopt) {
            contacts.push_back({*identity, record->Get(prop::kID), record->Get(prop::kContact),
                                std::move(*record), changes});
        }
    }
    std::ranges::sort(contacts, {}, &ListedContact::identity);
    return contacts;
}

void CheckContactFile(const Identity& identity)
{
    (void)Record::Load(PathOf(identity));
}

ListedContact CreateContactFile(const Identity& identity)
{
    Record record;
    record.Put(prop::kID, NewId());
    record.Put(prop::kNeedSynchronisation, "1");
    record.Put(prop::kCanChangePassphrase, "1");

    const DataLock lock;
    RequireFreeIdentity(identity);
    record.Save(PathOf(identity));
    return {identity, record.Get(prop::kID), "", record, DataChangeCount()};
}

void RemoveContactFile(const Identity& identity)
{
    const DataLock lock;
    const std::string path = PathOf(identity);
    if (!FileExists(path))
        ThrowContactGone();
    CountDataChange();
    if (!DeleteFileA(path.c_str()))
        ThrowFileError(path, "gelöscht", GetLastError());
}

ContactFile::ContactFile(const ListedContact& contact)
    : identity_(contact.identity),
      id_(contact.id),
      reading_(Reading{PathOf(contact.identity), contact.changes, contact.record})
{}

std::string ContactFile::Get(std::string_view name)
{
    const Record* record = Current();
    if (name == prop::kCountryCode)
        return std::to_string(identity_.country);
    if (name == prop::kBankCode)
        return identity_.bankCode;
    if (name == prop::kUserID)
        return identity_.userId;
    if (!record)
        ThrowContactGone();
    return record->Get(name);
}

void ContactFile::Put(std::string_view name, std::string_view text)
{
    const DataLock lock;
    const std::optional<Record> stored = Find();
    if (!stored)
        ThrowContactGone();

    if (name == prop::kCountryCode)
        return Rename({ToInt(std::string(text)), identity_.bankCode, identity_.userId});
    if (name == prop::kBankCode)
        return Rename({identity_.country, std::string(text), identity_.userId});
    if (name == prop::kUserID)
        return Rename({identity_.country, identity_.bankCode, std::string(text)});
    if (name == prop::kID)
        throw Error("Die Kennung eines Kontakts lässt sich nicht ändern.", E_INVALIDARG);

    Record record = *stored;
    record.Put(name, text);
    NoteConsequences(record, name, text);
    if (record != *stored)
        record.Save(PathOf(identity_));
    Remember(record);
}

const Record* ContactFile::Current()
{
    if (reading_ && reading_->changes && reading_->changes == DataChangeCount() &&
        reading_->path == PathOf(identity_))
        return &reading_->record;

    const DataLock lock;
    std::optional<Record> record = Find();
    if (!record) {
        reading_.reset();
        return nullptr;
    }
    Remember(*record);
    return &reading_->record;
}

void ContactFile::Remember(const Record& record)
{
    reading_ = Reading{PathOf(identity_), DataChangeCount(), record};
}

std::optional<Record> ContactFile::Find()
{
    if (std::optional<Record> record = Record::Load(PathOf(identity_));
        record && record->Get(prop::kID) == id_)
        return record;

    const DataLock lock;
    for (const ListedContact& contact : ListContacts()) {
        if (contact.id == id_) {
            identity_ = contact.identity;
            return Record::Load(PathOf(identity_));
        }
    }
    return std::nullopt;
}

void ContactFile::Rename(const Identity& identity)
{
    if (identity == identity_)
        return;
    RequireFreeIdentity(identity);
    const std::string from = PathOf(identity_);
    const std::string to = PathOf(identity);
    CountDataChange();
    if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        ThrowFileError(from, "umbenannt", GetLastError());
    identity_ = identity;
}

} // namespace practice
