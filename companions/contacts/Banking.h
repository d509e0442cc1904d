#pragma once

#include "companions/server/ComObject.h"

namespace practice {

/// The banking component: the way to the contacts, the settings and the card reader.
[[nodiscard]] ComPtr<IUnknown> MakeBanking();

} // namespace practice
