// Getting at the chip-card reader, and lending it to a security medium.
#pragma once

#include "components/CardTerminal.h"
#include "components/Security.h"

inline constexpr const char* CardPromptCaption = "Tallisvane Homebanking Administrator";

/// No reader is set up, or it cannot be connected.
inline constexpr HRESULT kNoCardReader = __HRESULT_FROM_WIN32(ERROR_BAD_UNIT);

/// Whether the user wants PINs typed on the reader's own keypad.
[[nodiscard]] bool IsCardReaderClass2();

/// Asks for the card until it is in the reader. False when the user gives up.
[[nodiscard]] bool WaitForCardInserted(HWND owner, const qor::CardTerminal& terminal);

/// The reader that is attached to a medium; empty when there is none, for whatever reason.
[[nodiscard]] qor::CardTerminal GetCardTerminal(const qor::Security& medium);

/// A medium that does not take the reader is left to find one by itself.
void SetCardTerminal(const qor::Security& medium, const qor::CardTerminal& terminal);

/// The reader of the medium, which may be empty; or else the computer's, connected, with a card in it, and
/// attached to the medium from now on. Throws kNoCardReader, E_ABORT when the user inserts no card, or
/// the reason why there is no banking component.
[[nodiscard]] qor::CardTerminal OpenCardTerminal(HWND owner, const qor::Security& medium);
