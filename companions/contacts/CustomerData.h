#pragma once

#include "companions/storage/Record.h"
#include "framework/Handles.h"

#include <memory>

namespace practice {

/// What no two contacts have in common.
struct Identity {
    int country = 0;
    std::string bankCode;
    std::string userId;

    // The check mistakes the comparison that the compiler writes for one against a literal 0.
    auto operator<=>(const Identity&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The properties of a customer. "BPD" and "UPD" are among them, as texts in HBCI syntax.
class CustomerData : NonCopyable {
public:
    virtual ~CustomerData() = default;

    [[nodiscard]] virtual std::string Get(std::string_view name) = 0;
    virtual void Put(std::string_view name, std::string_view text) = 0;
};

/// Those of a contact that is still being set up, which are kept nowhere.
class FreeCustomerData final : public CustomerData {
public:
    [[nodiscard]] std::string Get(std::string_view name) override { return record_.Get(name); }
    void Put(std::string_view name, std::string_view text) override { record_.Put(name, text); }

private:
    Record record_;
};

} // namespace practice
