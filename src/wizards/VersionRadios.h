// The five radio buttons with which a page or dialog offers the protocol versions.
#pragma once

#include "components/HbciVersion.h"
#include "framework/Wnd.h"

#include <optional>

/// A version that has no button leaves them all unchecked.
void CheckVersionRadio(CWnd& window, HbciVersionCode version);

[[nodiscard]] std::optional<HbciVersionCode> CheckedVersion(const CWnd& window);
