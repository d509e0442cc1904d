/*
 * Checks how a stored address splits into the bank's address and an optional SOCKS5 proxy, and how
 * the two are joined again.
 */
#include "components/ProxyAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ProxyAddress, ReadsBackWhatItWrites)
{
    // The marker counts in lower case only. The first one splits the text, and the password takes
    // everything after the third colon, as "0a:1b" shows.
    const std::pair<std::string, ProxyAddress> cases[] = {
        {"bank", {"bank"}},
        {"bank@SOCKS5:proxy:1", {"bank@SOCKS5:proxy:1"}},
        {"bank@socks5:proxy:1080", {"bank", {{"proxy", "1080"}}}},
        {"bank@socks5::1080:anna", {"bank", {{"", "1080", "anna"}}}},
        {"bank@socks5:proxy:1080:a@socks5:0a:1b", {"bank", {{"proxy", "1080", "a@socks5", "0a:1b"}}}},
    };
    for (const auto& [stored, address] : cases) {
        EXPECT_EQ(ParseProxyAddress(stored), address) << stored;
        EXPECT_EQ(FormatProxyAddress(address), stored);
    }
}

TEST(ProxyAddress, TakesASingleFieldForThePort)
{
    // The port is read up to the first character that is no digit: "1080x" gives 1080, and "proxy"
    // gives 0.
    EXPECT_EQ(ParseProxyAddress("bank@socks5:1080x").proxy, (Socks5Proxy{.port = "1080"}));
    EXPECT_EQ(ParseProxyAddress("bank@socks5:proxy").proxy, (Socks5Proxy{.port = "0"}));
}

TEST(ProxyAddress, StoresNoPasswordWithoutAUser)
{
    EXPECT_EQ(FormatProxyAddress({"bank", {{"proxy", "1080", "", "0a"}}}), "bank@socks5:proxy:1080");
}

TEST(ProxyAddress, RemovesEitherKindOfProxy)
{
    // The last text holds both markers and is cut at the first.
    for (const char* stored : {"bank", "bank@socks5:proxy:1", "bank@http:proxy:80", "bank@http:a@socks5:b"})
        EXPECT_EQ(WithoutProxy(stored), "bank") << stored;
}

} // namespace
