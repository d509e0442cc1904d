#pragma once

#include "companions/server/ComObject.h"

#include <optional>

namespace practice {

/// What a dialog does with the customer that it was given, who need not be one of these components.
class CustomerAccess {
public:
    explicit CustomerAccess(IQorCustomer* customer) noexcept : customer_(customer) {}

    [[nodiscard]] const ComPtr<IQorCustomer>& Object() const noexcept { return customer_; }

    [[nodiscard]] std::string Get(std::string_view name) const;
    void Put(std::string_view name, std::string_view text) const;

    /// Without a PIN, the medium asks for it.
    [[nodiscard]] ComPtr<IQorSecurity> OpenMedium(const std::optional<std::string>& pin) const;

private:
    ComPtr<IQorCustomer> customer_;
};

} // namespace practice
