#pragma once

#include "framework/Gdi.h"

#include <span>
#include <string>

#include <vfw.h>

/// A device-independent bitmap with the palette that it needs on a display that has one.
class CDib {
public:
    [[nodiscard]] bool Load(const std::string& path);
    [[nodiscard]] bool LoadResource(HINSTANCE module, UINT id);
    /// Takes over a DIB section.
    [[nodiscard]] bool Attach(HBITMAP section);
    void DeleteObject() noexcept;

    /// Without rectangles the picture is drawn at its own size in the top left corner; without a palette,
    /// with its own.
    bool Draw(HDC dc, const RECT* destination = nullptr, const RECT* source = nullptr,
              HPALETTE palette = nullptr, bool foreground = false);

    /// The colours of the colour table, or a halftone palette for a picture that has none.
    [[nodiscard]] bool CreatePalette(CPalette& palette) const;
    /// Returns the number of entries read.
    UINT GetColorTable(std::span<RGBQUAD> colors) const;

    [[nodiscard]] const CPalette& Palette() const noexcept { return palette_; }

private:
    static void CloseDrawDib(HDRAWDIB drawDib) noexcept;

    CBitmap bitmap_;
    DIBSECTION section_{};
    CPalette palette_;
    UniqueHandle<HDRAWDIB, CloseDrawDib> drawDib_;
};
