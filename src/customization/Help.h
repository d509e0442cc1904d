#pragma once

#include "customization/HelpTopics.h"
#include "framework/Win32.h"

/// Shows one of the topics of HelpTopics.h. Returns the help window, or null; a failure is not reported.
HWND OpenHelpTopic(std::string_view topic);
