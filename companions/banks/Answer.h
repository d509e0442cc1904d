#pragma once

#include "companions/segments/Segment.h"

#include <algorithm>

namespace practice {

/// The return codes of the HBCI standard that the practice banks use.
enum class Code {
    MessageAccepted = 10,
    Done = 20,
    DialogEnded = 100,
    MessageHasWarnings = 3060,
    KeysAlreadyHeld = 3330,
    TanListOnItsWay = 3912,
    AllowedTanProcedures = 3920,
    AccessLockedForNow = 3938,
    /// For no reason that the customer could mend, as a bank refuses that cannot serve him now.
    Refused = 9000,
    NotPossible = 9010,
    MessageHasErrors = 9050,
    NotExpected = 9120,
    InvalidContent = 9210,
    NoKeysHeld = 9310,
    KeysLocked = 9330,
    WrongSignature = 9340,
    DialogAborted = 9800,
    AccessLocked = 9931,
    InvalidTan = 9941,
    InvalidPin = 9942,
    TanAlreadyUsed = 9943,
    TanProcedureNotAllowed = 9955,
};

struct ReturnMessage {
    Code code;
    std::string text;
    std::vector<std::string> parameters;

    [[nodiscard]] bool IsWarning() const noexcept { return static_cast<int>(code) / 1000 == 3; }
    [[nodiscard]] bool IsError() const noexcept { return static_cast<int>(code) / 1000 == 9; }
};

/// What a bank says to one request.
struct Answer {
    std::vector<ReturnMessage> messages;
    Segments results;
    Segments bpd;
    Segments upd;
    /// Issued by a synchronisation that the bank has accepted.
    std::string systemId;

    [[nodiscard]] static Answer With(Code code, std::string text)
    {
        return {{ReturnMessage{code, std::move(text)}}};
    }

    [[nodiscard]] bool IsRefusal() const { return std::ranges::any_of(messages, &ReturnMessage::IsError); }
};

} // namespace practice
