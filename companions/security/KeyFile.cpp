// A key file has a user for each name that its location gives after "?UserName=", and each user has one
// slot. The applet creates the file empty; the first pass phrase given for a name becomes that user's own.
#include "companions/security/KeyMedium.h"
#include "companions/security/Media.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"
#include "framework/Files.h"

namespace practice {

namespace {

struct EmptyFormat {
    std::string_view start;
    size_t size; ///< zeros fill what is left after the start
    std::string_view procedureVersion;
    std::string_view usualKeyLength;
};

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

/// Of a user from before files held several. His procedure version may have been raised since; only RDH-1
/// has keys of 768 bits.
std::string_view FormatOfUser(const Slot& slot)
{
    if (const EmptyFormat* format = FindFormatOfVersion(slot.GetProperty(prop::kSecurityProcedureVersion)))
        return format->procedureVersion;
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

class KeyFile : public KeyMedium {
    [[nodiscard]] Facts GetFacts() const override { return {MediaType::KeyFile, kProcedureRdh, 1}; }

    void Unlock(const std::string& location, const std::string& pin) override
    {
        const std::string path = KeyFilePath(location);
        const Vault::Place place{path, "Die Schlüsseldatei \"" + path + "\"",
                                 GetPathQueryValue(location, "UserName").value_or("")};

        const DataLock lock;
        if (const EmptyFormat* format = FindEmptyFormat(Vault::Load(place))) {
            vault_ = Vault::Create(place, pin, {NewUser(*format)}, format->procedureVersion);
            return;
        }
        const Vault::Outline outline = Vault::Survey(place);
        if (outline.older)
            vault_ = TakeOver(place, pin);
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

    /// A file from before files held several users has one, whose name it does not know. The first name
    /// that opens it with its pass phrase is taken for the name that it was set up with.
    [[nodiscard]] static Vault TakeOver(const Vault::Place& place, const std::string& pin)
    {
        const Slots slots = Vault::Unlock({place.path, place.subject}, pin).Read();
        return Vault::Create(place, pin, slots, FormatOfUser(slots.at(0)));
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

std::string KeyFilePath(const std::string& location)
{
    return location.substr(0, location.find('?'));
}

ComPtr<IUnknown> MakeKeyFile()
{
    return AsUnknown(Make<KeyFile>());
}

} // namespace practice
