#include "components/ProxyAddress.h"

#include "framework/Text.h"

namespace {

constexpr std::string_view kSocks5Mark = "@socks5:";
constexpr std::string_view kHttpMark = "@http:";
constexpr char kSeparator = ':';

Socks5Proxy ParseProxy(std::string_view fields)
{
    Socks5Proxy proxy;
    // A single field is the port.
    if (fields.find(kSeparator) != std::string_view::npos)
        proxy.host = TakeField(fields, kSeparator);
    proxy.port = std::to_string(ToInt(std::string(TakeField(fields, kSeparator))));
    proxy.user = TakeField(fields, kSeparator);
    proxy.encodedPassword = fields;
    return proxy;
}

std::string FormatProxy(const Socks5Proxy& proxy)
{
    std::string fields = proxy.host + kSeparator + proxy.port;
    if (!proxy.user.empty()) {
        fields += kSeparator + proxy.user;
        if (!proxy.encodedPassword.empty())
            fields += kSeparator + proxy.encodedPassword;
    }
    return fields;
}

} // namespace

ProxyAddress ParseProxyAddress(std::string_view stored)
{
    const size_t mark = stored.find(kSocks5Mark);
    ProxyAddress address{.server = std::string(stored.substr(0, mark))};
    if (mark != std::string_view::npos)
        address.proxy = ParseProxy(stored.substr(mark + kSocks5Mark.size()));
    return address;
}

std::string FormatProxyAddress(const ProxyAddress& address)
{
    if (!address.proxy)
        return address.server;
    return address.server + std::string(kSocks5Mark) + FormatProxy(*address.proxy);
}

bool IsValidProxyField(std::string_view text)
{
    return text.find(kSeparator) == std::string_view::npos;
}

std::string WithoutProxy(std::string_view stored)
{
    for (const std::string_view mark : {kSocks5Mark, kHttpMark})
        stored = stored.substr(0, stored.find(mark));
    return std::string(stored);
}
