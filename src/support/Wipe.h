#pragma once

#include "framework/Win32.h"

#include <type_traits>

/// Overwrites variables that have held a secret, in a way that the optimiser cannot drop.
template <class... Plain>
void Wipe(Plain&... variables) noexcept
{
    static_assert((std::is_trivially_copyable_v<Plain> && ...));
    (SecureZeroMemory(&variables, sizeof variables), ...);
}
