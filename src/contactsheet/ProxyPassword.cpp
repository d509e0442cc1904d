#include "contactsheet/ProxyPassword.h"

#include "customization/Customization.h"
#include "framework/ComError.h"
#include "framework/Handles.h"
#include "framework/Registry.h"
#include "framework/SystemLibrary.h"
#include "support/Hex.h"
#include "support/TripleDes.h"
#include "support/Wipe.h"

#include <array>
#include <optional>

#include <bcrypt.h>

namespace {

constexpr size_t kKeyHalfSize = 8;

std::string BytesToLowerHex(ByteView bytes)
{
    std::string text = BytesToHex(bytes);
    CharLowerA(text.data());
    return text;
}

/// Either case of letter is read. A text of odd length is no cipher text.
std::optional<Bytes> LowerHexToBytes(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    return HexToBytes(text);
}

constexpr const char* kFirstHalfSetting = "ProxyPasswordKey";
constexpr const char* kSecondHalfSetting = "ProxyPasswordKey2";

/// Nothing when this user has none yet.
std::optional<std::string> StoredKeyText(const char* setting)
{
    std::optional<std::string> text = ReadRegistryText(HKEY_CURRENT_USER, kProductKey, setting);
    if (text && text->empty())
        text.reset();
    return text;
}

/// The key is made once for each user, so the cryptography library is loaded only then, and not with every
/// start of the applet.
void FillWithRandomBytes(std::span<uint8_t> bytes)
{
    static const auto& random =
        RequiredSystemFunction<decltype(BCryptGenRandom)>("bcrypt.dll", "BCryptGenRandom");
    if (const NTSTATUS status =
            random(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        !BCRYPT_SUCCESS(status))
        throw _com_error(HRESULT_FROM_NT(status));
}

/// Made on first use and never replaced: the stored passwords would be lost with it.
std::string KeyText(const char* setting)
{
    if (std::optional<std::string> text = StoredKeyText(setting))
        return *text;

    std::array<uint8_t, kKeyHalfSize> random{};
    FillWithRandomBytes(random);
    std::string text = BytesToLowerHex(random);
    WriteRegistryText(HKEY_CURRENT_USER, kProductKey, setting, text);
    return text;
}

/// The two halves have a setting each. Were they equal, the cipher would be single DES.
class UserKey : NonCopyable {
public:
    UserKey(const std::string& firstHalf, const std::string& secondHalf)
    {
        HexToBytes(firstHalf.c_str(), std::span(bytes_).first(kKeyHalfSize));
        HexToBytes(secondHalf.c_str(), std::span(bytes_).last(kKeyHalfSize));
    }

    ~UserKey() { Wipe(bytes_); }

    [[nodiscard]] TripleDesKey get() const noexcept { return bytes_; }

private:
    std::array<uint8_t, 2 * kKeyHalfSize> bytes_{};
};

std::string EncryptToHexText(TripleDesKey key, std::string_view plain)
{
    return BytesToLowerHex(TripleDesEncrypt(key, AsBytes(plain)));
}

/// Empty for a text that is not whole blocks, and for one whose padding shows that it was encoded under
/// another key: the bytes that it gives are no password, and would be taken for one.
std::string DecryptHexText(TripleDesKey key, std::string_view encoded)
{
    std::optional<Bytes> buffer = LowerHexToBytes(encoded);
    if (!buffer)
        return "";

    size_t plainSize = 0;
    if (!TripleDesDecrypt(key, *buffer, plainSize))
        return "";
    return AsText(std::span(*buffer).first(plainSize));
}

} // namespace

std::string EncodeProxyPassword(std::string_view password)
{
    const UserKey key(KeyText(kFirstHalfSetting), KeyText(kSecondHalfSetting));
    return EncryptToHexText(key.get(), password);
}

std::string DecodeProxyPassword(std::string_view encoded)
{
    // Without a key nothing can have been encoded for this user, and none is made merely to read.
    const std::optional<std::string> firstHalf = StoredKeyText(kFirstHalfSetting);
    const std::optional<std::string> secondHalf = StoredKeyText(kSecondHalfSetting);
    if (encoded.empty() || !firstHalf || !secondHalf)
        return "";
    return DecryptHexText(UserKey(*firstHalf, *secondHalf).get(), encoded);
}
