// A vault's file:
//
//     "TVQORUSR" | SHA-256 of the rest | format, number of parts, and for each part
//                                        its user, PBKDF2 rounds, salt and sealed slots, packed
//
// Files written before they held several users are read, and rewritten in that form at their first change:
//
//     "TVQORKEY" | SHA-256 of the rest | PBKDF2 rounds, salt and the sealed slots, packed
//
// The seal is what protects the slots, and it binds them to their user's name, so that a part cannot be
// passed off as another user's. The checksum only tells a damaged file from a wrong pass phrase. Neither
// signature shares a start with an empty key file, or one that was cut short could pass for new.
#include "companions/security/Vault.h"

#include "companions/security/Packing.h"
#include "companions/server/ComObject.h"
#include "companions/storage/DataFiles.h"

#include <algorithm>

namespace practice {

namespace {

constexpr std::string_view kSignature = "TVQORUSR";
constexpr std::string_view kOlderSignature = "TVQORKEY";

/// A file must not be able to keep the program busy for hours.
constexpr std::uint32_t kMaxRounds = 10'000'000;

struct Part {
    std::string user;
    std::uint32_t rounds = 0;
    std::string salt;
    std::string sealed;
};

[[noreturn]] void RefuseDamaged(const Vault::Place& place)
{
    throw Error(place.subject + " ist beschädigt.", kDamagedMedium);
}

Part TakePart(Unpacker& unpacker, std::string user)
{
    Part part{std::move(user), unpacker.TakeNumber(), unpacker.TakeText(), unpacker.TakeText()};
    if (part.rounds == 0 || part.rounds > kMaxRounds)
        throw std::out_of_range("The rounds are out of bounds.");
    return part;
}

} // namespace

struct Vault::Contents {
    Outline outline;
    std::vector<Part> parts;

    [[nodiscard]] const Part* Find(std::string_view user) const
    {
        const auto found = std::ranges::find(parts, user, &Part::user);
        return found == parts.end() ? nullptr : &*found;
    }

    /// What a part was sealed with, besides its key.
    [[nodiscard]] std::string Context(std::string_view user) const
    {
        return outline.older ? std::string(kOlderSignature) : std::string(kSignature) + std::string(user);
    }

    [[nodiscard]] std::string Packed() const
    {
        Packer packer;
        packer.PutText(outline.format).PutNumber(parts.size());
        for (const Part& part : parts)
            packer.PutText(part.user).PutNumber(part.rounds).PutText(part.salt).PutText(part.sealed);
        return packer.Packed();
    }
};

namespace {

Vault::Contents UnpackContents(std::string_view body, bool older)
{
    Unpacker unpacker(body);
    Vault::Contents contents;
    contents.outline.older = older;
    if (older) {
        contents.parts.push_back(TakePart(unpacker, ""));
    } else {
        contents.outline.format = unpacker.TakeText();
        for (auto left = unpacker.TakeNumber(); left > 0; --left) {
            std::string user = unpacker.TakeText();
            contents.parts.push_back(TakePart(unpacker, std::move(user)));
        }
    }
    for (const Part& part : contents.parts)
        contents.outline.users.push_back(part.user);
    return contents;
}

Vault::Contents ReadContents(const Vault::Place& place)
{
    const std::string file = Vault::Load(place);
    const bool older = file.starts_with(kOlderSignature);
    if (!older && !file.starts_with(kSignature))
        throw Error(place.subject + " hat ein unbekanntes Format.", STG_E_INVALIDHEADER);

    try {
        const std::string body = file.substr(kSignature.size() + kSha256Size);
        if (file.substr(kSignature.size(), kSha256Size) != Sha256(body))
            RefuseDamaged(place);
        return UnpackContents(body, older);
    } catch (const std::out_of_range&) {
        RefuseDamaged(place);
    }
}

} // namespace

void RefuseWrongPin()
{
    throw Error("Die PIN (Passwort) ist falsch.", kWrongPin);
}

bool Vault::Outline::Holds(std::string_view user) const
{
    return std::ranges::find(users, user) != users.end();
}

Vault::Vault(Place place, std::string_view passPhrase, std::string salt, std::uint32_t rounds)
    : place_(std::move(place)), salt_(std::move(salt)), rounds_(rounds), key_(passPhrase, salt_, rounds)
{}

Vault::Outline Vault::Survey(const Place& place)
{
    return ReadContents(place).outline;
}

Vault Vault::Unlock(Place place, std::string_view passPhrase)
{
    const Contents contents = ReadContents(place);
    const std::string user = place.user;
    return OpenPart(std::move(place), passPhrase, contents, user);
}

Vault Vault::TakeOver(Place place, std::string_view passPhrase,
                      const std::function<std::string(const Slots&)>& formatOf)
{
    const Contents contents = ReadContents(place);
    if (!contents.outline.older) {
        // Written meanwhile, by a user who has taken it over. Perhaps this one.
        return Unlock(std::move(place), passPhrase);
    }
    Vault vault = OpenPart(std::move(place), passPhrase, contents, "");
    vault.formatTakenOver_ = formatOf(vault.ReadFrom(contents));
    return vault;
}

Vault Vault::OpenPart(Place place, std::string_view passPhrase, const Contents& contents,
                      std::string_view user)
{
    const Part* part = contents.Find(user);
    if (!part)
        throw Error(place.subject + " enthält diesen Benutzer nicht.", NTE_NOT_FOUND);

    Vault vault(std::move(place), passPhrase, part->salt, part->rounds);
    if (!vault.key_.Unseal(part->sealed, contents.Context(user)))
        RefuseWrongPin();
    return vault;
}

Vault Vault::Create(Place place, std::string_view passPhrase, const Slots& slots, std::string_view format)
{
    Vault vault(std::move(place), passPhrase, NewSalt(), stretchingRounds);
    Contents contents;
    contents.outline.format = format;
    vault.Write(std::move(contents), slots);
    return vault;
}

Vault Vault::Join(Place place, std::string_view passPhrase, const Slots& slots)
{
    const DataLock lock;
    Contents contents = ReadContents(place);
    if (contents.outline.older || contents.Find(place.user))
        throw Error(place.subject + " enthält diesen Benutzer schon.", NTE_EXISTS);

    Vault vault(std::move(place), passPhrase, NewSalt(), stretchingRounds);
    vault.Write(std::move(contents), slots);
    return vault;
}

std::string Vault::Load(const Place& place)
{
    const DataLock lock;
    std::optional<std::string> file = ReadFileIfThere(place.path);
    if (!file)
        throw Error(place.subject + " wurde nicht gefunden.", STG_E_FILENOTFOUND);
    return std::move(*file);
}

Slots Vault::Read() const
{
    return ReadFrom(ReadContents(place_));
}

Slots Vault::ReadFrom(const Contents& contents) const
{
    // A file from before has the one part, which is the user's without a name or the one's who took it over.
    const Part* part = contents.Find(contents.outline.older ? "" : place_.user);
    if (!part || part->salt != salt_)
        throw Error(place_.subject + " wurde seit dem Öffnen ersetzt oder hat eine neue PIN (Passwort).",
                    STG_E_NOTCURRENT);

    const std::optional<std::string> plain = key_.Unseal(part->sealed, contents.Context(place_.user));
    if (!plain)
        RefuseDamaged(place_);
    try {
        return DecodeSlots(*plain);
    } catch (const std::out_of_range&) {
        RefuseDamaged(place_);
    }
}

void Vault::Change(const std::function<void(Slots&)>& change) const
{
    const DataLock lock;
    Contents contents = ReadContents(place_);
    Slots slots = ReadFrom(contents);
    change(slots);
    Write(std::move(contents), slots);
}

void Vault::ChangePassPhrase(std::string_view passPhrase)
{
    const DataLock lock;
    Contents contents = ReadContents(place_);
    const Slots slots = ReadFrom(contents);
    Vault changed(place_, passPhrase, NewSalt(), stretchingRounds);
    changed.formatTakenOver_ = formatTakenOver_;
    changed.Write(std::move(contents), slots);
    *this = std::move(changed);
}

void Vault::Write(Contents contents, const Slots& slots) const
{
    if (contents.outline.older) {
        // Its one part becomes this user's alone.
        contents = {};
        contents.outline.format = formatTakenOver_;
    }
    Part part{place_.user, rounds_, salt_, key_.Seal(EncodeSlots(slots), contents.Context(place_.user))};
    const auto found = std::ranges::find(contents.parts, place_.user, &Part::user);
    if (found == contents.parts.end())
        contents.parts.push_back(std::move(part));
    else
        *found = std::move(part);

    const std::string body = contents.Packed();
    const DataLock lock;
    WriteDataFile(place_.path, std::string(kSignature) + Sha256(body) + body);
}

} // namespace practice
