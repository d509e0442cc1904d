// What the card in the reader says of itself, asked with the commands of ISO/IEC 7816-4.
// The only thing that these functions show is the request to insert a card.
#pragma once

#include "wizards/card/CardReader.h"
#include "wizards/card/PinRules.h"

/// A kind of home-banking card.
struct CardKind {
    std::string_view name;           ///< as "SecurityMediaDetailID" has it; may be empty
    const char* securityProgId = ""; ///< of the medium that works such a card
    PinRules pinRules;
};

enum class CardDetection { Found, NoReader, Cancelled, UnknownCard, Failed };

struct DetectedCard {
    CardDetection outcome;
    qor::CardTerminal terminal; ///< of a card that was found, and of an unknown one
    CardKind kind;              ///< of a card that was found

    explicit operator bool() const noexcept { return outcome == CardDetection::Found; }
};

/// Finds the reader and the card in it. A card whose kind the caller can name is not asked.
[[nodiscard]] DetectedCard DetectCardType(HWND owner, std::string_view kindName = {});

enum class CardPinState { NeedsFirstPin, HasPin, Unreadable };

/// Of the card in the medium's reader.
[[nodiscard]] CardPinState CheckCardPinState(HWND owner, const qor::Security& medium);

/// Whether the card has the application, whose id is a hex text. Throws when the card cannot be asked.
[[nodiscard]] bool SelectCardApplication(const qor::CardTerminal& terminal, const std::string& applicationId);
