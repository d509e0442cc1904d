#pragma once

#include "companions/banks/Session.h"

namespace practice {

/// A dialog with the bank whose customers sign with key files and chip cards.
class KeySession final : public Session {
public:
    KeySession(const Bank& bank, Greeting greeting, std::optional<MediumAccess> medium)
        : Session(bank, std::move(greeting), std::move(medium))
    {}

    [[nodiscard]] Answer Open() override;
    [[nodiscard]] Answer RunRequest(PredefinedRequest request) override;

private:
    /// The medium must sign with the key that the bank holds.
    [[nodiscard]] Answer Authenticate() const;
    [[nodiscard]] Answer TakeFirstKeys() const;
    [[nodiscard]] Answer ChangeKeys() const;
    [[nodiscard]] Answer LockKeys() const;
    [[nodiscard]] bool HasKey(KeyId id) const;
};

} // namespace practice
