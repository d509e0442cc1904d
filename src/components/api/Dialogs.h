// The numbers that steer an online dialog with a bank.
#pragma once

#include "framework/Win32.h"

enum class DialogKind : LONG {
    Normal = 1,
    Synchronise = 3,
    // Further kinds of synchronisation, which the applet does not start.
    SynchroniseMessageNumber = 4,
    SynchroniseSignatureId = 5,
    ChangeKeys = 7,
    FetchBankKeys = 8,
    SendUserKeys = 9,
    LockKeys = 10,
    LockKeysWithoutMedium = 11,
};

/// The messages that the component puts together by itself.
enum class PredefinedRequest : LONG { LockKeys = 1, ChangeKeys = 6 };

inline constexpr LONG kDialogStateOpen = 4;
