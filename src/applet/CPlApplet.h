#pragma once

#include "framework/Win32.h"

/// The module's only export. The Control Panel calls it, and so do home-banking programs.
///
/// The result is as wide as a pointer because a start may answer with a contact. A host that reads a
/// LONG sees no difference.
extern "C" LONG_PTR APIENTRY CPlApplet(HWND host, UINT message, LPARAM lParam1, LPARAM lParam2) noexcept;
