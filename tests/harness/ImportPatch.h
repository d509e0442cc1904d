#pragma once

#include "framework/Handles.h"

/// While it lives, a module's calls of an imported Windows function go to a replacement. This is how the
/// tests watch and steer Windows without the applet knowing of them.
///
/// The test program's own calls are diverted too: Original() is the way to the real function.
class ImportPatch : NonCopyable {
public:
    /// Does nothing when the module does not import the function. Null is the test program.
    template <class Function>
    ImportPatch(const char* name, Function* replacement, HMODULE module = nullptr)
    {
        Apply(module ? module : GetModuleHandleA(nullptr), name, reinterpret_cast<void*>(replacement));
    }

    ~ImportPatch();

    template <class Function>
    [[nodiscard]] Function* Original() const
    {
        return reinterpret_cast<Function*>(original_);
    }

private:
    void Apply(HMODULE module, const char* name, void* replacement);

    void** slot_ = nullptr;
    void* original_ = nullptr;
};
