#pragma once

#include "companions/server/ComObject.h"

namespace practice {

/// The contact-list component. It has no list of its own, and asks for the applet's.
[[nodiscard]] ComPtr<IUnknown> MakeContactList();

} // namespace practice
