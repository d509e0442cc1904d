// The classes that TVQOR.DLL serves.
#pragma once

#include "companions/server/ComObject.h"

#include <span>

namespace practice {

struct Class {
    CLSID id;
    const char* description;
    ComPtr<IUnknown> (*make)();
    /// Either may be null.
    const char* progId = nullptr;
    const char* versionIndependentProgId = nullptr;
};

[[nodiscard]] std::span<const Class> Classes() noexcept;

/// For the whole machine, as served by the module at that path.
void RegisterClasses(const std::string& modulePath);
void UnregisterClasses();

} // namespace practice
