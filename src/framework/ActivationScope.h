#pragma once

#include "framework/Handles.h"

/// Puts this module's manifest in force while it lives, so that the windows made meanwhile get the
/// version 6 controls whatever the host program asks for.
class ActivationScope : NonCopyable {
public:
    ActivationScope() noexcept;
    ~ActivationScope();

private:
    /// The module's own, which outlives the scope.
    HANDLE context_;
    ULONG_PTR cookie_ = 0;
    bool active_;
};
