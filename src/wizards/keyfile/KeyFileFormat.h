// The formats in which a new key file can be made. It starts out empty; the medium fills it.
#pragma once

#include "components/Services.h"
#include "framework/Files.h"

#include <vector>

struct KeyFileFormat {
    std::string name;
    std::string version;                 ///< as "SecurityProcedureVersion" has it
    std::vector<std::string> keyLengths; ///< in bits; the first is the usual one
    UINT passwordHint;                   ///< in the string table
};

[[nodiscard]] const KeyFileFormat& Rdh1Format();
[[nodiscard]] const KeyFileFormat& Rdh2Format();

/// Every bank takes RDH-1.
[[nodiscard]] bool BankTakesRdh2(std::string_view bankCode, const qor::BankRecord& bank);

/// What there is to tell the user against a password for an RDH-2 file; nothing for a good one.
[[nodiscard]] std::optional<std::string> FaultOfRdh2Password(std::string_view password);

// Both write the file whole or not at all, and return the Windows error code.
[[nodiscard]] DWORD WriteEmptyRdh1File(const std::string& path);
[[nodiscard]] DWORD WriteEmptyRdh2File(const std::string& path, IfExists ifExists);
