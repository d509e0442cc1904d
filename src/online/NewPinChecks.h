// The checks that every window makes in which the user chooses a PIN. Each has its own word with the user,
// and is true when the PIN may be used.
#pragma once

#include "framework/Win32.h"
#include "res/ids/Strings.h"

#include <string_view>

[[nodiscard]] bool AcceptRepetition(std::string_view pin, std::string_view repetition,
                                    UINT mismatchMessage = IDS_PIN_MISMATCH);

/// An empty PIN has to be confirmed; any other passes. `icon` is MB_ICONQUESTION or the like.
[[nodiscard]] bool ConfirmIfEmptyPin(std::string_view pin, UINT icon);

/// Many cards and keypads know only digits, so a card's PIN with other characters has to be confirmed.
/// `buttons` is MB_YESNO or MB_OKCANCEL.
[[nodiscard]] bool ConfirmIfNonDigitPin(std::string_view pin, UINT buttons);
