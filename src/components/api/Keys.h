// What the applet and the security media call keys, their states and the kinds of medium.
#pragma once

#include "framework/Win32.h"

#include <string_view>

enum class KeyId : LONG {
    UserSignature = 129,
    UserCiphering = 134,
    /// The two that a key change generates; activating them replaces the two above.
    NewUserSignature = 142,
    NewUserCiphering = 143,
    BankSignature = 145,
    BankCiphering = 150,
};

enum class KeyItem : LONG { Status = 1, Number = 6, Version = 7, Modulus = 8 };

/// A medium may report other values: each means a key that is there but not active yet.
enum class KeyStatus : LONG {
    /// What a medium that gives no status at all is taken to say, unless the caller knows better.
    Unreported = 0,
    Absent = 8,
    Active = 16,
};

/// "SecurityMediaType".
enum class MediaType { KeyFile = 0, ChipCard = 1, PinTan = 4 };

/// "Status": what a medium is in the middle of.
enum class MediumStatus { SubmittingKeys = 1, Done = 2, LockingKeys = 3, ChangingKeys = 4 };

// "SecurityProcedureCode".
inline constexpr std::string_view kProcedureRdh = "RDH";
inline constexpr std::string_view kProcedureDdv = "DDV";

/// "ITANVerfahren" and "Sicherheitsfunktion": a TAN from a list, sent along with the job.
inline constexpr std::string_view kClassicTanProcedure = "999";

/// Opening a card fails with this while it still has the PIN that it was posted with.
inline constexpr HRESULT kTransportPinActive = SCARD_W_CARD_NOT_AUTHENTICATED;
