#pragma once

#include "components/Contact.h"

struct PinLengthLimits {
    static constexpr int kNoBound = -1;

    int minimum = 0;
    int maximum = 99;

    [[nodiscard]] bool Allow(std::string_view pin) const noexcept
    {
        return std::ssize(pin) >= minimum && (maximum == kNoBound || std::ssize(pin) <= maximum);
    }
};

/// How long an online PIN may be, as the contact or else its bank's parameter data tell. What cannot be
/// read counts as not being there, and so does an empty contact.
[[nodiscard]] PinLengthLimits GetPinLengthLimits(const qor::Customer& contact);
