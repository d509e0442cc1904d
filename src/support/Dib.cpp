/*
 * Loads a bitmap from a file or a resource as a DIB section and draws it, scaled if need be,
 * through the DrawDib functions of Video for Windows. Both loaders end in Attach, which replaces
 * the former picture, reads the section's description and builds a palette. Draw relies on that
 * state, and opens its DrawDib handle on first use and keeps it for later calls.
 */
#include "support/Dib.h"

#include "framework/SystemLibrary.h"

#include <array>

namespace {

constexpr size_t kMaxColors = 256;
// Without LR_CREATEDIBSECTION the result would be a device-dependent bitmap, which has no bits in
// memory for Draw to pass on.
constexpr UINT kLoadFlags = LR_CREATEDIBSECTION | LR_DEFAULTSIZE;

// BITMAPINFO and LOGPALETTE, with room for a whole table.
struct BitmapInfo {
    // DrawDibDraw receives a pointer to the header and finds the colours right behind it, so the
    // two members must stay in this order.
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, kMaxColors> colors;
};

struct LogicalPalette {
    // The struct is cast to LOGPALETTE, so its members must keep that layout. 0x300 is the version
    // number Windows expects there.
    WORD version = 0x300;
    WORD count = 0;
    std::array<PALETTEENTRY, kMaxColors> entries{};
};

/// Drawing DIBs is the only use of its library, which the applet need not load before a picture is shown.
struct DrawDibFunctions {
    decltype(&DrawDibOpen) open = LastingSystemFunction<decltype(DrawDibOpen)>("msvfw32.dll", "DrawDibOpen");
    decltype(&DrawDibDraw) draw = LastingSystemFunction<decltype(DrawDibDraw)>("msvfw32.dll", "DrawDibDraw");
    decltype(&DrawDibClose) close =
        LastingSystemFunction<decltype(DrawDibClose)>("msvfw32.dll", "DrawDibClose");
};

/// A handle is only ever had when all three have been found.
const DrawDibFunctions& VideoForWindows()
{
    // Looked up at the first call and kept. A pointer may be null, which is why Draw tests all
    // three before it opens a handle.
    static const DrawDibFunctions functions;
    return functions;
}

} // namespace

void CDib::CloseDrawDib(HDRAWDIB drawDib) noexcept
{
    VideoForWindows().close(drawDib);
}

bool CDib::Load(const std::string& path)
{
    return Attach(static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, kLoadFlags | LR_LOADFROMFILE)));
}

bool CDib::LoadResource(HINSTANCE module, UINT id)
{
    return Attach(
        static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, kLoadFlags)));
}

bool CDib::Attach(HBITMAP section)
{
    // A failed load returns before anything is released, so the former picture stays usable.
    if (!section)
        return false;
    DeleteObject();
    bitmap_.reset(section);
    // GetObject returns the full size only for a DIB section; for any other bitmap it fills in
    // less, and the load fails.
    return GetObjectA(section, sizeof section_, &section_) == sizeof section_ && CreatePalette(palette_);
}

void CDib::DeleteObject() noexcept
{
    palette_.reset();
    drawDib_.reset();
    // Its bmBits points into memory that belongs to the bitmap, so it must not outlive it. Draw
    // takes the null pointer as a sign that there is no picture.
    section_ = {};
    bitmap_.reset();
}

bool CDib::Draw(HDC dc, const RECT* destination, const RECT* source, HPALETTE palette, bool foreground)
{
    if (!section_.dsBm.bmBits)
        return false;

    // The last argument asks for a background palette, hence the negation.
    HPALETTE previous = SelectPalette(dc, palette ? palette : palette_.get(), !foreground);
    RealizePalette(dc);

    const RECT from = source ? *source : RECT{0, 0, section_.dsBm.bmWidth, section_.dsBm.bmHeight};
    // Without a destination, the picture is drawn unscaled at the source rectangle's own
    // coordinates: a whole picture of 100 x 50 goes to 0, 0 in that size.
    const RECT to = destination ? *destination : from;
    const DrawDibFunctions& vfw = VideoForWindows();
    if (!drawDib_ && vfw.open && vfw.draw && vfw.close)
        drawDib_.reset(vfw.open());

    BitmapInfo info{.header = section_.dsBmih};
    GetColorTable(info.colors);
    const BOOL drawn =
        drawDib_ && vfw.draw(drawDib_.get(), dc, to.left, to.top, to.right - to.left, to.bottom - to.top,
                             &info.header, section_.dsBm.bmBits, from.left, from.top, from.right - from.left,
                             from.bottom - from.top, foreground ? 0 : DDF_BACKGROUNDPAL);

    // Done whether or not the drawing worked, so that the caller's DC does not keep a palette that
    // this object may delete.
    SelectPalette(dc, previous, TRUE);
    return drawn != FALSE;
}

bool CDib::CreatePalette(CPalette& palette) const
{
    std::array<RGBQUAD, kMaxColors> colors{};
    LogicalPalette logical{.count = static_cast<WORD>(GetColorTable(colors))};
    for (size_t i = 0; i < logical.count; ++i)
        logical.entries[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, 0};

    // Pictures of more than 8 bits per pixel have no colour table, so the count is 0 and a
    // halftone palette stands in.
    palette.reset(logical.count > 0 ? ::CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical))
                                    : CreateHalftonePalette(CClientDC(nullptr)));
    return static_cast<bool>(palette);
}

UINT CDib::GetColorTable(std::span<RGBQUAD> colors) const
{
    const CClientDC screen(nullptr);
    const CMemoryDC memory(screen);
    // GetDIBColorTable reads the table of the DIB section selected into the DC, so the bitmap has
    // to be selected first.
    SelectObject(memory, bitmap_.get());
    return GetDIBColorTable(memory, 0, static_cast<UINT>(colors.size()), colors.data());
}
