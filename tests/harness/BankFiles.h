// What the files hold that a bank hands out on a diskette.
#pragma once

#include "components/Security.h"
#include "support/Hex.h"

/// A ".kom" file for TCP/IP.
[[nodiscard]] inline std::string KomFile(const std::string& host, const std::string& port)
{
    return "HIKOM:1:2+280:90000003+1+2:" + host + ':' + port + '\'';
}

/// One key of a ".pkd" file: number 3, version 4, of the bank's user "BANK". `type` is "S" or "V", and the
/// modulus is in bytes.
[[nodiscard]] inline std::string BankKeySegment(const std::string& type, const std::string& modulus = "key")
{
    return "HIISA:1:2+1+0+1+224+280:90000003:BANK:" + type + ":3:4+5:16:10:@" +
           std::to_string(modulus.size()) + '@' + modulus + ":12:@3@" + std::string("\1\0\1", 3) + ":13'";
}

/// A ".pkd" file with the bank's keys that a medium holds.
[[nodiscard]] inline std::string BankKeyFileOf(const qor::Security& medium)
{
    const auto modulusOf = [&](KeyId key) {
        const Bytes modulus = HexToBytes(medium.GetKeyAttribute(key, KeyItem::Modulus));
        return std::string(modulus.begin(), modulus.end());
    };
    return BankKeySegment("S", modulusOf(KeyId::BankSignature)) +
           BankKeySegment("V", modulusOf(KeyId::BankCiphering));
}
