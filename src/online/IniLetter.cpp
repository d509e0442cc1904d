/*
 * Gathers what the INI letter shows from the medium and the caller, fills the letter's template
 * with it and writes the file. The required properties and key attributes are read first, so a
 * failure there ends the work before any file is touched. The helpers then add their placeholders
 * to one shared map, which FillTemplate consumes. The modulus is read once and serves both the
 * printed lines and the hash.
 */
#include "online/IniLetter.h"

#include "framework/Files.h"
#include "online/HtmlDocument.h"
#include "online/KeyHash.h"
#include "res/ids/Online.h"
#include "support/Hex.h"

#include <algorithm>

namespace {

// 16 lines of 16 bytes make 256 bytes, the 2048 bits that fit without a line being added. The
// template's placeholders are numbered from 0 to 15 to match.
constexpr size_t kModulusLines = 16;
constexpr size_t kBytesPerLine = 16;

void AddDateAndTime(Placeholders& values)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    values["%DATE%"] = Format("%02d.%02d.%04d", now.wDay, now.wMonth, now.wYear);
    values["%TIME%"] = Format("%02d:%02d", now.wHour, now.wMinute);
}

/// A modulus of more than 2048 bits goes on below the template's last line.
void AddModulus(Placeholders& values, ByteView modulus)
{
    for (size_t line = 0; line < kModulusLines || !modulus.empty(); ++line) {
        Html& value = values[Format("%%MODULUS%zu%%", std::min(line, kModulusLines - 1))];
        if (line >= kModulusLines)
            value += Html::FromMarkup("<br>");
        const size_t count = std::min(kBytesPerLine, modulus.size());
        value += HexBytes(modulus.first(count));
        modulus = modulus.subspan(count);
    }
}

void AddHash(Placeholders& values, const qor::Security& medium, std::string_view modulus)
{
    const std::string method = medium.TryGetProperty(prop::kBankKeyHashMethod);
    values["%HASHMETHOD%"] = method.empty() ? "RIPEMD-160" : method;

    // Back from hex to bytes, so that HexBytes can print them in spaced pairs. The 20 bytes of a
    // RIPEMD-160 hash give two rows of 10.
    const Bytes hash = HexToBytes(UserKeyHash(medium, modulus));
    values["%HASH0%"] = HexBytes(ByteView(hash).first(hash.size() / 2));
    values["%HASH1%"] = HexBytes(ByteView(hash).subspan(hash.size() / 2));
}

} // namespace

bool BuildIniLetter(const std::string& contact, const qor::Security& medium, const std::string& path,
                    const std::string& customerId, const std::string& hbciVersion)
{
    // What the letter cannot do without, before what it may leave blank.
    const std::string bankName = medium.GetProperty(prop::kBankName);
    const std::string bankCode = medium.GetProperty(prop::kBankCode);
    const std::string userId = medium.GetProperty(prop::kUserID);
    const std::string keyNumber = medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Number);
    const std::string keyVersion = medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Version);
    const std::string modulus = medium.GetKeyAttribute(KeyId::UserSignature, KeyItem::Modulus);

    Placeholders values{
        {"%CONTACT%", contact},
        {"%BANKNAME%", bankName.empty() ? bankCode : bankName},
        {"%USERID%", userId},
        {"%KUNDENID%", customerId},
        {"%KEYNUMBER%", keyNumber},
        {"%KEYVERSION%", keyVersion},
        {"%HBCIVERSION%", hbciVersion},
        {"%SECURITYPROCEDURE%", medium.TryGetProperty(prop::kSecurityProcedureCode) + '-' +
                                    medium.TryGetProperty(prop::kSecurityProcedureVersion)},
    };
    AddDateAndTime(values);
    AddModulus(values, HexToBytes(modulus));
    AddHash(values, medium, modulus);

    return WriteDocument(path, FillTemplate(LoadCustomResource(IDR_INI_LETTER, "INILETTER"), values));
}

bool MakeIniLetter(const std::string& contact, const qor::Security& medium, const std::string& customerId,
                   const std::string& hbciVersion)
{
    // The name is fixed, so each new letter replaces the last one in that folder.
    const std::string path = JoinPath(PersonalFolder(TempFolder()), "IniBrief.html");
    // Opened only once it is written whole; otherwise the user could be shown an earlier letter
    // under the same name.
    return BuildIniLetter(contact, medium, path, customerId, hbciVersion) && OpenDocument(path);
}
