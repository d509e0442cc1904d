#include "wizards/MediumOwner.h"

#include "components/Banking.h"
#include "framework/Files.h"

#include <functional>

namespace {

std::optional<std::string> FindContact(const std::function<bool(const qor::Customer&)>& isOnMedium)
{
    const qor::Contacts contacts = qor::CreateBankingObject().GetContacts();
    for (int index = 0, count = contacts.GetCount(); index < count; ++index) {
        const qor::Customer contact = contacts.GetItem(index);
        if (isOnMedium(contact))
            return contact.GetProperty(prop::kContact);
    }
    return std::nullopt;
}

std::string QueryValue(std::string_view location, std::string_view name)
{
    return GetPathQueryValue(location, name).value_or("");
}

} // namespace

std::optional<std::string> FindContactOfKeyFile(const std::string& location, KeyFileUsers users)
{
    const std::string path = PathOfLocation(location);
    return FindContact([&](const qor::Customer& contact) {
        if (contact.GetMediaType() != MediaType::KeyFile)
            return false;
        const std::string medium = contact.GetProperty(prop::kSecurityMediaID);
        const auto same = [&](std::string_view item) {
            return QueryValue(medium, item) == QueryValue(location, item);
        };
        return IsSamePath(PathOfLocation(medium), path) &&
               (users == KeyFileUsers::All || (same("UserName") && same("ContactIndex")));
    });
}

std::optional<std::string> FindContactOfCardSlot(const std::string& slot, const std::string& bankCode,
                                                 const std::string& userId)
{
    return FindContact([&](const qor::Customer& contact) {
        return contact.GetMediaType() == MediaType::ChipCard &&
               contact.GetProperty(prop::kSecurityMediaID) == slot && contact.GetBankCode() == bankCode &&
               contact.GetUserID() == userId;
    });
}
