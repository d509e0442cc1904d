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
