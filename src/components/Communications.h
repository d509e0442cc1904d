// How a contact and its medium store the way to the bank's server.
#pragma once

#include <string>
#include <string_view>

/// "CommunicationsService".
namespace service {
inline constexpr std::string_view kBtx = "1";
inline constexpr std::string_view kTcpIp = "2";
inline constexpr std::string_view kHttp = "3";
/// Read like kHttp, and never written.
inline constexpr std::string_view kHttpAlternate = "4";
} // namespace service

/// The suffix of an HTTP address whose messages travel in Base64.
inline constexpr std::string_view kBase64Suffix = "64";
inline constexpr int kMaxAddressLength = 512;

struct Communications {
    std::string service;
    std::string address;
    /// The port for TCP/IP; for HTTP, kBase64Suffix or nothing.
    std::string suffix;

    bool operator==(const Communications&) const = default;
};

/// Any other address is a host's name or number.
[[nodiscard]] bool IsUrl(std::string_view address);
