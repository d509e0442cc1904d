// A contact keeps its proxy behind the host in "CommunicationsAddress":
//
//     hbci.bank.example@socks5:<proxy host>:<port>[:<user>[:<encoded password>]]
//
// The address on a security medium never has that part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Socks5Proxy {
    std::string host;
    std::string port;
    std::string user;
    /// Is not stored without a user.
    std::string encodedPassword;

    bool operator==(const Socks5Proxy&) const = default;
};

struct ProxyAddress {
    std::string server;
    std::optional<Socks5Proxy> proxy;

    bool operator==(const ProxyAddress&) const = default;
};

[[nodiscard]] ProxyAddress ParseProxyAddress(std::string_view stored);
[[nodiscard]] std::string FormatProxyAddress(const ProxyAddress& address);

/// Nothing escapes the separator, so a host, port or user that contains it could not be read back.
[[nodiscard]] bool IsValidProxyField(std::string_view text);

/// Also without the part of an HTTP proxy, which other programs write.
[[nodiscard]] std::string WithoutProxy(std::string_view stored);
