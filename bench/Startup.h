// From the double click to the first window: the Control Panel is started with one applet, as its
// shortcut would, and the time runs until a window of its own is on the screen.
#pragma once

#include <string>

/// In milliseconds. The window is closed again, and the Control Panel has ended when this returns.
[[nodiscard]] double TimeToFirstWindow(const std::string& applet);
