#pragma once

#include <string_view>

/// The PINs that a kind of chip card takes.
struct PinRules {
    int MinPinLength = 0;
    int MaxPinLength = 255;
    bool DigitsOnly = false;

    [[nodiscard]] bool AllowsLengthOf(std::string_view pin) const
    {
        return std::ssize(pin) >= MinPinLength && std::ssize(pin) <= MaxPinLength;
    }

    bool operator==(const PinRules&) const = default;
};
