// A failed COM call travels as the platform's `_com_error`.
#pragma once

#include "framework/Win32.h"

#include <string>

/// For calls into Windows itself, which leave no error information.
inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        throw _com_error(result);
}

/// For a call on an interface of `object`: the error takes along what the object has to say about it.
void ThrowIfFailed(HRESULT result, IUnknown& object, REFIID called);

/// The component's description of the error, or else the system's text for its code.
[[nodiscard]] std::string DescribeError(const _com_error& error);

/// Runs an operation whose failure nobody needs to hear of. True when it ran to its end.
template <class Operation>
bool IgnoreComErrors(Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const _com_error&) {
        return false;
    }
}

/// Runs an operation that may fail with one expected code; any other failure goes on. True when it ran to
/// its end.
template <class Operation>
bool TolerateComError(HRESULT expected, Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const _com_error& error) {
        if (error.Error() != expected)
            throw;
        return false;
    }
}

/// Runs a step that may change something, with its put-back recorded ahead of it. A step that fails may have
/// done its work first (a write whose answer was lost), so on every failure the put-back runs, whose own
/// failure nobody hears of, and the step's failure goes on. The put-back must do no harm after a step that
/// did nothing.
template <class Step, class PutBack>
decltype(auto) PuttingBackOnFailure(Step&& step, PutBack&& putBack)
{
    try {
        return step();
    } catch (...) {
        (void)IgnoreComErrors(putBack);
        throw;
    }
}
