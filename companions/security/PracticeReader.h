// The practice reader's settings in the registry, and the cards that they can put into it.
#pragma once

#include "components/api/Keys.h"

#include <string>

namespace practice {

/// How a card is protected when it leaves the bank.
enum class IssuedWith { Pin, NoPin, TransportPin };

struct Card {
    std::string_view name; ///< in the setting, and of its file
    std::string_view applicationId;
    std::string_view detailId;
    std::string_view procedureCode;
    std::string_view procedureVersion;
    std::string_view keyLength;
    IssuedWith issuedWith;
    size_t minPinLength;
    size_t maxPinLength;

    [[nodiscard]] std::string Path() const;

    /// A card has no file until it has been opened, or its transport PIN has been replaced.
    [[nodiscard]] bool IsAsIssued() const;
};

/// The PIN or transport PIN of a card that is issued with one. It is documented, and guards nothing yet.
inline constexpr std::string_view kIssuedPin = "12345";

/// Null when the reader is empty.
[[nodiscard]] const Card* FindInsertedCard();
/// Throws when the reader is empty.
[[nodiscard]] const Card& InsertedCard();

[[nodiscard]] bool ReaderHasKeypad();

} // namespace practice
