#pragma once

#include "components/Contact.h"

struct PinLengthLimits {
    int minimum = 0;
    int maximum = 99;
};

/// How long an online PIN may be, as the contact or else its bank's parameter data tell. What cannot be
/// read counts as not being there, and so does an empty contact.
[[nodiscard]] PinLengthLimits GetPinLengthLimits(const qor::Customer& contact);
