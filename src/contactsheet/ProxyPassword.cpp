#include "contactsheet/ProxyPassword.h"

#include "customization/Customization.h"
#include "framework/ComError.h"
#include "framework/Handles.h"
#include "framework/Registry.h"
#include "support/Hex.h"
#include "support/TripleDes.h"
#include "support/Wipe.h"

#include <array>

#include <bcrypt.h>

namespace {

constexpr size_t kKeyHalfSize = 8;

std::string BytesToLowerHex(ByteView bytes)
{
    std::string text = BytesToHex(bytes);
    CharLowerA(text.data());
    return text;
}

/// Made on first use and never replaced: the stored passwords would be lost with it.
std::string KeyText(const char* setting)
{
    std::string text = ReadRegistryText(HKEY_CURRENT_USER, kProductKey, setting).value_or("");
    if (text.empty()) {
        std::array<uint8_t, kKeyHalfSize> random{};
        if (const NTSTATUS status =
                BCryptGenRandom(nullptr, random.data(), kKeyHalfSize, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
            !BCRYPT_SUCCESS(status))
            throw _com_error(HRESULT_FROM_NT(status));
        text = BytesToLowerHex(random);
        WriteRegistryText(HKEY_CURRENT_USER, kProductKey, setting, text);
    }
    return text;
}

/// The two halves have a setting each. Were they equal, the cipher would be single DES.
class UserKey : NonCopyable {
public:
    UserKey()
    {
        HexToBytes(KeyText("ProxyPasswordKey").c_str(), std::span(bytes_).first(kKeyHalfSize));
        HexToBytes(KeyText("ProxyPasswordKey2").c_str(), std::span(bytes_).last(kKeyHalfSize));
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

std::string DecryptHexText(TripleDesKey key, std::string_view encoded)
{
    if (encoded.size() % 2 != 0)
        return "";

    Bytes buffer = HexToBytes(encoded);
    size_t plainSize = 0;
    TripleDesDecrypt(key, buffer, plainSize);
    return AsText(std::span(buffer).first(plainSize));
}

} // namespace

std::string EncodeProxyPassword(std::string_view password)
{
    return EncryptToHexText(UserKey().get(), password);
}

std::string DecodeProxyPassword(std::string_view encoded)
{
    return encoded.empty() ? "" : DecryptHexText(UserKey().get(), encoded);
}
