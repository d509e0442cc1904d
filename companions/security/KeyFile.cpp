// A key file has one slot. The applet creates it empty, and the first pass phrase makes a vault of it.
#include "companions/security/KeyMedium.h"
#include "companions/security/Media.h"
#include "companions/storage/DataFiles.h"
#include "components/api/Properties.h"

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
        const Vault::Place place{path, "Die Schlüsseldatei \"" + path + "\""};

        const DataLock lock;
        if (const EmptyFormat* format = FindEmptyFormat(Vault::Load(place))) {
            const std::string_view keyLength = keyLength_.empty() ? format->usualKeyLength : keyLength_;
            vault_ = Vault::Create(place, pin, {EmptySlot(format->procedureVersion, keyLength)});
        } else {
            vault_ = Vault::Unlock(place, pin);
        }
    }

    /// Two properties may come ahead of Open. The version is not kept, since the file's format tells it.
    void Put(const std::string& name, const std::string& value) override
    {
        if (!vault_ && name == prop::kDesiredKeyLen)
            keyLength_ = value;
        else if (vault_ || name != prop::kSecurityProcedureVersion)
            KeyMedium::Put(name, value);
    }

    /// For a file that is still empty.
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
