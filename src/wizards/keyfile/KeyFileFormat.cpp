#include "wizards/keyfile/KeyFileFormat.h"

#include "components/api/Properties.h"
#include "customization/Customization.h"
#include "framework/Text.h"
#include "res/ids/Strings.h"

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kRdh1Signature = "TVRDH210";
constexpr size_t kRdh1FileSize = 2358;
constexpr std::string_view kEmptyRdh2File = "\x56\x4E\x1A\x00\x01\x00"sv;

constexpr size_t kShortestRdh2Password = 8;
constexpr std::string_view kSpecialCharacters = R"(.<>()+-&?*;,%:"'\=)";

/// It takes RDH-2 although the directory does not list FinTS 3.0 for it.
constexpr std::string_view kUnlistedRdh2Bank = "79900010";

} // namespace

const KeyFileFormat& Rdh1Format()
{
    static const KeyFileFormat format{"RDH-1", "1", {"768"}, IDS_RDH1_PASSWORD_HINT};
    return format;
}

const KeyFileFormat& Rdh2Format()
{
    static const KeyFileFormat format{"RDH-2", "2", {"1024", "1536", "2048"}, IDS_RDH2_PASSWORD_HINT};
    return format;
}

bool BankTakesRdh2(std::string_view bankCode, const qor::BankRecord& bank)
{
    if (!Contains(bank.GetValue(directory::kAllVersions), "300"))
        return bankCode == kUnlistedRdh2Bank;
    const std::string excludedHost = GetProductValue("Rdh2ExcludedHost");
    return excludedHost.empty() || bank.GetValue(directory::kHbciAddress) != excludedHost;
}

std::optional<std::string> FaultOfRdh2Password(std::string_view password)
{
    if (password.size() < kShortestRdh2Password)
        return "Das Passwort muss mindestens 8 Zeichen lang sein";
    if (password.find_first_of(kSpecialCharacters) != std::string_view::npos)
        return std::nullopt;

    std::string fault = "Das Passwort muss mindestens eines dieser Sonderzeichen enthalten:\n";
    for (const char special : kSpecialCharacters)
        fault += {special, ' '};
    return fault;
}

DWORD WriteEmptyRdh1File(const std::string& path)
{
    std::string content(kRdh1Signature);
    content.resize(kRdh1FileSize);
    return WriteWholeFile(path, content, IfExists::Fail);
}

DWORD WriteEmptyRdh2File(const std::string& path, IfExists ifExists)
{
    return WriteWholeFile(path, kEmptyRdh2File, ifExists);
}
