// "*.pkd": the file in which a bank hands out its public keys, one HIISA segment each.
#pragma once

#include "components/api/Keys.h"

#include <optional>
#include <string>
#include <vector>

struct BankKey {
    KeyId id;
    std::string bankUserId;
    int number;
    int version;
    std::string modulus;
};

/// The ciphering key and perhaps the signature key, that of the last segment first. Nothing when the file
/// holds anything else. Throws when the segment component cannot read it.
[[nodiscard]] std::optional<std::vector<BankKey>> ReadBankKeyFile(const std::string& path);
