#pragma once

#include "companions/server/ComObject.h"

namespace practice {

enum class BankKind { TwoStepTan, ClassicTan, Keys };

struct Bank {
    std::string code;
    std::string name;
    BankKind kind;
    std::string address;
    int version;
    std::string allVersions;

    [[nodiscard]] bool OffersSepa() const noexcept { return kind == BankKind::TwoStepTan; }
};

/// Null unless the code is that of a practice bank.
[[nodiscard]] const Bank* FindBank(std::string_view code);

/// Throws an `Error` that names the banks that can be reached.
[[nodiscard]] const Bank& ReachBank(const std::string& code);

[[nodiscard]] ComPtr<IUnknown> MakeBankDirectory();

} // namespace practice
