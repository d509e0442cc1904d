#include "wizards/newcontact/BankKeyFile.h"

#include "components/Segments.h"
#include "support/Hex.h"

#include <algorithm>

namespace {

std::optional<BankKey> ReadBankKey(const qor::Segment& segment)
{
    constexpr int kKeyName = 6;
    constexpr int kPublicKey = 7;
    enum KeyNameComponent { kUserId = 3, kType, kNumber, kVersion };
    constexpr int kModulus = 4;

    if (segment.GetName() != "HIISA" || segment.GetVersion() != 2)
        return std::nullopt;
    const std::string type = segment.GetField(kKeyName, kType).ToText();
    if (type != "S" && type != "V")
        return std::nullopt;

    BankKey key{.id = type == "S" ? KeyId::BankSignature : KeyId::BankCiphering,
                .bankUserId = segment.GetField(kKeyName, kUserId).ToText(),
                .number = segment.GetField(kKeyName, kNumber).ToInteger(),
                .version = segment.GetField(kKeyName, kVersion).ToInteger(),
                .modulus = segment.GetField(kPublicKey, kModulus).ToText()};
    if (!IsHex(key.modulus))
        return std::nullopt;
    return key;
}

} // namespace

std::optional<std::vector<BankKey>> ReadBankKeyFile(const std::string& path)
{
    const auto segments = qor::Create<qor::Segments>(progid::kSegments);
    segments.LoadFromFile(path);

    std::vector<BankKey> keys;
    const auto has = [&](KeyId id) {
        return std::any_of(keys.begin(), keys.end(), [id](const BankKey& key) { return key.id == id; });
    };
    // There are two kinds of key, so a third segment is bound to be refused.
    for (int index = segments.GetCount() - 1; index >= 0; --index) {
        std::optional<BankKey> key = ReadBankKey(segments.GetItem(index));
        if (!key || has(key->id))
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    if (!has(KeyId::BankCiphering))
        return std::nullopt;
    return keys;
}
