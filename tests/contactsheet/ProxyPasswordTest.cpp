/*
 * Checks that the proxy password survives encoding and decoding, and fixes the stored format:
 * hexadecimal Triple DES output under two keys from the user's registry settings. The sandbox
 * supplies those settings, so keys must be set before the first call that uses them.
 */
#include "contactsheet/ProxyPassword.h"

#include "customization/Customization.h"
#include "framework/Registry.h"
#include "tests/harness/Harness.h"

namespace {

std::string Setting(const char* name)
{
    return ReadRegistryText(HKEY_CURRENT_USER, kProductKey, name).value_or("");
}

TEST(ProxyPassword, ComesBackAtAnyLength)
{
    const std::string longest = "Paß:wört €ÿ 12345";
    for (size_t length = 0; length <= longest.size(); ++length) {
        const std::string encoded = EncodeProxyPassword(longest.substr(0, length));
        // Padding is always added, so a full block grows by another: 7 bytes give 16 digits, 8
        // bytes give 32.
        EXPECT_EQ(encoded.size(), length / 8 * 16 + 16);
        EXPECT_EQ(DecodeProxyPassword(encoded), longest.substr(0, length));
    }
}

TEST(ProxyPassword, IsTwoKeyTripleDesUnderTheUsersSettings)
{
    TheSandbox().SetUserValue("ProxyPasswordKey", "0023456789abcdef");
    TheSandbox().SetUserValue("ProxyPasswordKey2", "FEDCBA9876543210");

    EXPECT_EQ(EncodeProxyPassword("Geheimnis"), "95b7a4bb3eb396b22e9abadd3dfbbe73");
    // Upper-case digits are accepted too, although encoding produces lower case.
    EXPECT_EQ(DecodeProxyPassword("959FAE4B523F1C7AC93FACBD160FB97A"), "Geheimnis");
}

TEST(ProxyPassword, MakesARandomKeyOnFirstUse)
{
    (void)EncodeProxyPassword("geheim");
    EXPECT_EQ(Setting("ProxyPasswordKey").size(), 16U);
    EXPECT_EQ(Setting("ProxyPasswordKey2").size(), 16U);
    EXPECT_NE(Setting("ProxyPasswordKey"), Setting("ProxyPasswordKey2"));
}

TEST(ProxyPassword, DecodesWhatIsNotWholeBlocksToNothing)
{
    const std::string encoded = EncodeProxyPassword("geheim");
    // Six characters encode to 16 digits, so these have 0, 10, 15 and 17, none of them a whole
    // number of blocks.
    for (const std::string& malformed :
         {std::string(), encoded.substr(0, 10), encoded.substr(0, 15), encoded + '0'})
        EXPECT_EQ(DecodeProxyPassword(malformed), "") << malformed;
}

} // namespace
