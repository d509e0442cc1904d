// Functions of the system's libraries that the module does not import: some serve only one rare path and
// would cost every start of the applet their loading and initialisation, and some are to be checked for
// before they are relied on.
#pragma once

#include "framework/Handles.h"

/// A library of the system folder and never of any other, for as long as the object lives.
class SystemLibrary : NonCopyable {
public:
    explicit SystemLibrary(const char* name) noexcept
        : module_(LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
    {}

    /// Null when the function or the whole library is missing.
    template <class Function = void()>
    [[nodiscard]] Function* Find(const char* name) const noexcept
    {
        return module_ ? FindExport<Function>(module_.get(), name) : nullptr;
    }

private:
    UniqueModule module_;
};

/// As an import would be: the library is loaded from the system folder and stays for the life of the
/// process. Null when it is missing. Keep the result in a static.
[[nodiscard]] inline HMODULE LastingSystemLibrary(const char* name) noexcept
{
    return LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

/// A function of a LastingSystemLibrary, found at the first call. Null when the function or the library is
/// missing. Keep the result in a static.
template <class Function>
[[nodiscard]] Function* LastingSystemFunction(const char* library, const char* name) noexcept
{
    HMODULE module = LastingSystemLibrary(library);
    return module ? FindExport<Function>(module, name) : nullptr;
}

/// As LastingSystemFunction, for a function that the operation cannot do without: its absence is thrown as
/// a `_com_error`.
template <class Function>
[[nodiscard]] Function& RequiredSystemFunction(const char* library, const char* name)
{
    Function* function = LastingSystemFunction<Function>(library, name);
    if (!function)
        throw _com_error(HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
    return *function;
}
