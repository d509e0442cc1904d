#pragma once

#include "framework/Handles.h"

/// Shows the hourglass while it lives.
class CWaitCursor : NonCopyable {
public:
    CWaitCursor() noexcept : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};
