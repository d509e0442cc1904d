#pragma once

#include "framework/Text.h"

inline constexpr int kBankCodeLength = 8;

[[nodiscard]] inline bool IsBankCodeValid(std::string_view bankCode)
{
    return bankCode.size() == kBankCodeLength && IsAllDigits(bankCode);
}
