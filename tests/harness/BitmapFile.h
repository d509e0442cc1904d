#pragma once

#include "framework/Win32.h"

#include <string>
#include <string_view>

/// The content of a .bmp file. `table` is the colour table or the bit masks; every row of `pixels` must be a
/// multiple of four bytes long.
[[nodiscard]] inline std::string BitmapFile(BITMAPINFOHEADER info, std::string_view table,
                                            std::string_view pixels)
{
    info.biSize = sizeof info;
    info.biPlanes = 1;
    const size_t offset = sizeof(BITMAPFILEHEADER) + sizeof info + table.size();
    const BITMAPFILEHEADER file{.bfType = MAKEWORD('B', 'M'),
                                .bfSize = static_cast<DWORD>(offset + pixels.size()),
                                .bfOffBits = static_cast<DWORD>(offset)};
    return std::string(reinterpret_cast<const char*>(&file), sizeof file)
        .append(reinterpret_cast<const char*>(&info), sizeof info)
        .append(table)
        .append(pixels);
}
