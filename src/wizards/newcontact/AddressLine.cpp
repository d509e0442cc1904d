#include "wizards/newcontact/AddressLine.h"

#include "framework/Text.h"

namespace {

constexpr std::string_view kHbciPort = "3000";

} // namespace

std::string FormatAddressLine(const Communications& communications)
{
    const std::string& port = communications.suffix;
    const bool showPort = communications.service == service::kTcpIp && !port.empty() && port != kHbciPort;
    return showPort ? communications.address + ':' + port : communications.address;
}

Communications ParseAddressLine(const std::string& line, bool isPinTan)
{
    if (IsUrl(line))
        return {std::string(service::kHttp), line, std::string(isPinTan ? kBase64Suffix : "")};

    // Behind a proxy, the colons are the proxy's own.
    const size_t colon = Contains(line, "@socks5") ? std::string::npos : line.rfind(':');
    return {std::string(service::kTcpIp), line.substr(0, colon),
            colon == std::string::npos ? "" : line.substr(colon + 1)};
}
