#pragma once

#include "framework/Text.h"

/// In hex: C5, CC, D3 and so on.
inline std::string SampleModulus(unsigned bits)
{
    std::string modulus;
    for (unsigned index = 0; index < bits / 8; ++index)
        modulus += Format("%02X", (0xC5 + 7 * index) % 256);
    return modulus;
}

// From `openssl dgst -rmd160` over the exponent and the modulus as padded big-endian numbers.
inline const std::string kHashOf768 = "8520397326EA071468ECE9D650596C1F5DBD663E";
inline const std::string kHashOf1024 = "46BC114F718CE013CD602C4038498D4A2FC63A60";
inline const std::string kHashOf2048 = "22FD818B042D49953956280B6F88DBCC1BB819FC";
