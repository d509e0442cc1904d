#include "wizards/keyfile/KeyFileOwner.h"

#include "components/Banking.h"
#include "framework/Files.h"

namespace {

std::string UserOf(std::string_view location)
{
    return GetPathQueryValue(location, "UserName").value_or("");
}

} // namespace

std::optional<std::string> FindContactOfKeyFile(const std::string& location, KeyFileUsers users)
{
    const std::string path = PathOfLocation(location);
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    for (int index = 0, count = contacts.GetCount(); index < count; ++index) {
        const qor::Customer contact = contacts.GetItem(index);
        if (contact.GetMediaType() != MediaType::KeyFile)
            continue;
        const std::string medium = contact.GetProperty(prop::kSecurityMediaID);
        if (IsSamePath(PathOfLocation(medium), path) &&
            (users == KeyFileUsers::All || UserOf(medium) == UserOf(location)))
            return contact.GetProperty(prop::kContact);
    }
    return std::nullopt;
}
