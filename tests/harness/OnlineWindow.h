// What a user does in the online window, which must be in front.
#pragma once

#include "tests/harness/User.h"

// A line of the log begins with one of these unless it has the information icon.
inline const std::string kWarningLine = "[!] ";
inline const std::string kErrorLine = "[x] ";

/// Every line, without the blanks at its end.
[[nodiscard]] std::vector<std::string> ReadLog(const User& user);

/// Reads the log and presses "Schließen". The lines that tell of connecting, disconnecting and the end of the
/// action are left out, so an action that went well often gives none.
std::vector<std::string> CloseOnlineWindow(User& user);
