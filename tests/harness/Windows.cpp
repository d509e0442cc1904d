/*
 * Collects window handles through one enumeration callback, then filters them by class and
 * visibility or joins their stored texts into a one-line description. The screenshot function
 * stands apart: it copies a window's pixels into a 24-bit bitmap and writes that out as a file.
 */
#include "tests/harness/Windows.h"

#include "framework/Gdi.h"
#include "framework/Text.h"

#include <filesystem>
#include <fstream>

namespace {

// `windows` carries the address of the caller's vector. Returning TRUE keeps the enumeration
// going.
BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

std::string StoredTextOf(HWND window)
{
    wchar_t text[2048]{};
    // Takes the text that the system itself keeps for the window instead of sending WM_GETTEXT,
    // which would wait for the window's thread. Longer texts are cut to 2047 characters.
    InternalGetWindowText(window, text, std::size(text));
    return ToNarrow(text);
}

} // namespace

std::string ClassOf(HWND window)
{
    char name[64]{};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> DescendantsOf(HWND window)
{
    std::vector<HWND> descendants;
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&descendants));
    return descendants;
}

std::vector<HWND> VisibleDialogsOf(DWORD thread)
{
    std::vector<HWND> windows;
    EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows,
                  [](HWND window) { return !IsWindowVisible(window) || ClassOf(window) != "#32770"; });
    return windows;
}

std::string DescribeWindow(HWND window)
{
    std::string description = '[' + StoredTextOf(window) + ']';
    for (HWND control : DescendantsOf(window)) {
        // A control inside a hidden parent counts as invisible too. Caption "A" with a visible "B"
        // and a hidden "C" gives "[A] | B".
        if (const std::string text = StoredTextOf(control); !text.empty() && IsWindowVisible(control))
            description += " | " + text;
    }
    return description;
}

void SaveScreenshot(HWND window, const std::wstring& bitmapPath)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const BITMAPINFO info{{.biSize = sizeof(BITMAPINFOHEADER),
                           .biWidth = width,
                           .biHeight = height,
                           .biPlanes = 1,
                           .biBitCount = 24}};

    void* pixels = nullptr;
    const CWindowDC source(window);
    const CBitmap bitmap(CreateDIBSection(source, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // Declared after the bitmap and so destroyed before it, since the bitmap is selected into this
    // context.
    const CMemoryDC copy(source);
    SelectObject(copy, bitmap.get());
    BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // GDI may still have the copy in its batch, and the pixels are read from memory below, not
    // through GDI.
    GdiFlush();

    // 0x42 and 0x4D shifted by eight give 0x4D42, which lies in the file low byte first, as "BM".
    constexpr WORD kSignature = 'B' | 'M' << 8;
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // A width of 5 needs 15 bytes a row, which become 16.
    const DWORD size = (width * 3 + 3) / 4 * 4 * height; // rows are padded to four bytes
    const BITMAPFILEHEADER header{.bfType = kSignature, .bfSize = kHeaders + size, .bfOffBits = kHeaders};
    std::ofstream(std::filesystem::path(bitmapPath), std::ios::binary)
        .write(reinterpret_cast<const char*>(&header), sizeof header)
        .write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader)
        .write(static_cast<const char*>(pixels), size);
}
