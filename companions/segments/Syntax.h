#pragma once

#include "companions/server/ComObject.h"

namespace practice {

/// The component that tells what a job is called.
[[nodiscard]] ComPtr<IUnknown> MakeSyntax();

} // namespace practice
