// A key file has a user for each name that its location gives after "?UserName=", and each user has one
// slot. The applet creates the file empty; the first pass phrase given for a name becomes that user's own.
#include "companions/security/KeyMedium.h"
#include "companions/security/Media.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"
#include "framework/Files.h"

#include <optional>

namespace practice {

namespace {

struct EmptyFormat {
    std::string_view start;
    size_t size; ///< zeros fill what is left after the start
    std::string_view procedureVersion;
    std::string_view usualKeyLength;
};

constexpr std::string_view kUserNameItem = "UserName=";
/// The wizard may put it after the name, for media that have several.
constexpr std::string_view kSlotItem = "ContactIndex=";

constexpr EmptyFormat kEmptyFormats[] = {
    {"TVRDH210", 2358, "1", "768"},
    {{"\x56\x4E\x1A\x00\x01", 5}, 6, "2", "1024"},
};

const EmptyFormat* FindFormatOfVersion(std::string_view procedureVersion)
{
    for (const EmptyFormat& format : kEmptyFormats) {
        if (format.procedureVersion == procedureVersion)
            return &format;
    }
    return nullptr;
}

/// Of a file from before files held several users, which has one, whose name it does not know. The first
/// name that changes it under his pass phrase is taken for the name that it was set up with.
///
/// His procedure version may have been raised since; only RDH-1 has keys of 768 bits.
std::string FormatOfUser(const Slots& slots)
{
    const Slot& slot = slots.at(0);
    if (const EmptyFormat* format = FindFormatOfVersion(slot.GetProperty(prop::kSecurityProcedureVersion)))
        return std::string(format->procedureVersion);
    return slot.GetProperty(prop::kDesiredKeyLen) == "768" ? "1" : "2";
}

const EmptyFormat* FindEmptyFormat(std::string_view content)
{
    for (const EmptyFormat& format : kEmptyFormats) {
        if (content.size() == format.size && content.starts_with(format.start) &&
            content.find_first_not_of('\0', format.start.size()) == std::string_view::npos)
            return &format;
    }
    return nullptr;
}

/// The user whom a location names after "?UserName=". The items of its query are separated by "&", so
/// that a name with one in it would pass for a shorter one, "M&S" for "M", and its holder would have that
/// user's keys: such a location is refused.
std::string UserOfLocation(std::string_view location)
{
    const size_t query = location.find('?');
    if (query == std::string_view::npos || query + 1 == location.size())
        return "";

    std::optional<std::string> user;
    bool hasSlot = false;
    for (std::string_view rest = location.substr(query + 1);;) {
        const size_t end = rest.find('&');
        const std::string_view item = rest.substr(0, end);
        if (!user && item.starts_with(kUserNameItem))
            user = item.substr(kUserNameItem.size());
        else if (!hasSlot && item.starts_with(kSlotItem))
            hasSlot = true;
        else
            throw Error("Der Benutzer der Schlüsseldatei ist nicht eindeutig benannt: Ein Benutzername darf "
                        "kein \"&\" enthalten.",
                        E_INVALIDARG);
        if (end == std::string_view::npos)
            return user.value_or("");
        rest.remove_prefix(end + 1);
    }
}

class KeyFile : public KeyMedium {
    [[nodiscard]] Facts GetFacts() const override { return {MediaType::KeyFile, kProcedureRdh, 1}; }

    void Unlock(const std::string& location, const std::string& pin) override
    {
        const std::string path = PathOfLocation(location);
        const Vault::Place place{path, "Die Schlüsseldatei \"" + path + "\"", UserOfLocation(location)};

        const DataLock lock;
        if (const EmptyFormat* format = FindEmptyFormat(Vault::Load(place))) {
            vault_ = Vault::Create(place, pin, {NewUser(*format)}, format->procedureVersion);
            return;
        }
        const Vault::Outline outline = Vault::Survey(place);
        if (outline.older)
            vault_ = Vault::TakeOver(place, pin, FormatOfUser);
        else if (outline.Holds(place.user))
            vault_ = Vault::Unlock(place, pin);
        else if (const EmptyFormat* format = FindFormatOfVersion(outline.format))
            vault_ = Vault::Join(place, pin, {NewUser(*format)});
        else
            throw Error(place.subject + " ist beschädigt.", kDamagedMedium);
    }

    [[nodiscard]] Slot NewUser(const EmptyFormat& format) const
    {
        return EmptySlot(format.procedureVersion, keyLength_.empty() ? format.usualKeyLength : keyLength_);
    }

    /// Two properties may come ahead of Open. The version is not kept, since the file's format tells it.
    void Put(const std::string& name, const std::string& value) override
    {
        if (!vault_ && name == prop::kDesiredKeyLen)
            keyLength_ = value;
        else if (vault_ || name != prop::kSecurityProcedureVersion)
            KeyMedium::Put(name, value);
    }

    /// For a user who is new to the file.
    std::string keyLength_;
};

} // namespace

ComPtr<IUnknown> MakeKeyFile()
{
    return AsUnknown(Make<KeyFile>());
}

} // namespace practice
