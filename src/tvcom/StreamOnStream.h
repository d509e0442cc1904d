#pragma once

#include <windows.h>

#include <ole2.h>

#include <iosfwd>

inline constexpr CLSID CLSID_CStreamOnStream = {
    0x289FB737, 0x3F36, 0x4121, {0xA3, 0x68, 0x45, 0xFA, 0xA6, 0xDD, 0x6E, 0x3F}};

/// Hands out a COM stream that reads `input` and writes `output`, `limit` bytes in all, and can do nothing
/// else. Either may be null; both must outlive it.
///
/// An input that ends before the bytes asked for makes Read answer E_FAIL, with the count that it delivered.
void CreateStreamOnStream(std::istream* input, std::ostream* output, IStream** stream, ULONG limit);
