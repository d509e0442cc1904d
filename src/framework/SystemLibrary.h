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

/// As an import would be: the library is loaded from the system folder at the first call and stays for the
/// life of the process. Null when the function or the library is missing. Keep the result in a static.
template <class Function>
[[nodiscard]] Function* LastingSystemFunction(const char* library, const char* name) noexcept
{
    HMODULE module = LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? FindExport<Function>(module, name) : nullptr;
}
