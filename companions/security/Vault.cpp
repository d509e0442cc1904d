// A vault's file:
//
//     "TVQORKEY" | SHA-256 of the rest | PBKDF2 rounds, salt and the sealed slots, packed
//
// The seal is what protects the slots. The checksum only tells a damaged file from a wrong pass phrase.
// The signature shares no start with an empty key file, or one that was cut short could pass for new.
#include "companions/security/Vault.h"

#include "companions/security/Packing.h"
#include "companions/server/ComObject.h"
#include "companions/storage/DataFiles.h"

namespace practice {

namespace {

constexpr std::string_view kSignature = "TVQORKEY";

/// A file must not be able to keep the program busy for hours.
constexpr std::uint32_t kMaxRounds = 10'000'000;

struct Envelope {
    std::uint32_t rounds = 0;
    std::string salt;
    std::string sealed;
};

[[noreturn]] void RefuseDamaged(const Vault::Place& place)
{
    throw Error(place.subject + " ist beschädigt.", kDamagedMedium);
}

Envelope ReadEnvelope(const Vault::Place& place)
{
    const std::string file = Vault::Load(place);
    if (!file.starts_with(kSignature))
        throw Error(place.subject + " hat ein unbekanntes Format.", STG_E_INVALIDHEADER);

    try {
        const std::string body = file.substr(kSignature.size() + kSha256Size);
        Unpacker unpacker(body);
        Envelope envelope{unpacker.TakeNumber(), unpacker.TakeText(), unpacker.TakeText()};
        if (file.substr(kSignature.size(), kSha256Size) != Sha256(body) || envelope.rounds == 0 ||
            envelope.rounds > kMaxRounds)
            RefuseDamaged(place);
        return envelope;
    } catch (const std::out_of_range&) {
        RefuseDamaged(place);
    }
}

} // namespace

void RefuseWrongPin()
{
    throw Error("Die PIN (Passwort) ist falsch.", kWrongPin);
}

Vault::Vault(Place place, std::string_view passPhrase, std::string salt, std::uint32_t rounds)
    : place_(std::move(place)), salt_(std::move(salt)), rounds_(rounds), key_(passPhrase, salt_, rounds)
{}

Vault Vault::Unlock(Place place, std::string_view passPhrase)
{
    const Envelope envelope = ReadEnvelope(place);
    Vault vault(std::move(place), passPhrase, envelope.salt, envelope.rounds);
    if (!vault.key_.Unseal(envelope.sealed, kSignature))
        RefuseWrongPin();
    return vault;
}

Vault Vault::Create(Place place, std::string_view passPhrase, const Slots& slots)
{
    Vault vault(std::move(place), passPhrase, NewSalt(), stretchingRounds);
    vault.Write(slots);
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
    const Envelope envelope = ReadEnvelope(place_);
    if (envelope.salt != salt_)
        throw Error(place_.subject + " wurde seit dem Öffnen ersetzt oder hat eine neue PIN (Passwort).",
                    STG_E_NOTCURRENT);

    const std::optional<std::string> plain = key_.Unseal(envelope.sealed, kSignature);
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
    Slots slots = Read();
    change(slots);
    Write(slots);
}

void Vault::ChangePassPhrase(std::string_view passPhrase)
{
    const DataLock lock;
    *this = Create(place_, passPhrase, Read());
}

void Vault::Write(const Slots& slots) const
{
    Packer body;
    body.PutNumber(rounds_).PutText(salt_).PutText(key_.Seal(EncodeSlots(slots), kSignature));

    const DataLock lock;
    WriteDataFile(place_.path, std::string(kSignature) + Sha256(body.Packed()) + body.Packed());
}

} // namespace practice
