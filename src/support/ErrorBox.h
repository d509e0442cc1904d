#pragma once

#include "framework/ComError.h"

/// Tells the user of a failed component call. The box has no owner; the thread's windows take no input while
/// it shows.
void ShowComError(const _com_error& error) noexcept;

/// Tells the user what Windows has to say about one of its error codes.
void ShowSystemError(DWORD code);

/// Runs one operation of the user's. A failed component call ends it there, with nothing rolled back, and
/// is shown once. True when the operation ran to its end.
template <class Operation>
bool ReportComErrors(Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const _com_error& error) {
        ShowComError(error);
        return false;
    }
}
