// Owners for the few GDI objects that the applet draws with.
#pragma once

#include "framework/Handles.h"

namespace detail {
inline void DeleteGdiObject(HGDIOBJ object) noexcept
{
    DeleteObject(object);
}
} // namespace detail

using CBitmap = UniqueHandle<HBITMAP, detail::DeleteGdiObject>;
using CBrush = UniqueHandle<HBRUSH, detail::DeleteGdiObject>;
using CFont = UniqueHandle<HFONT, detail::DeleteGdiObject>;
using CPalette = UniqueHandle<HPALETTE, detail::DeleteGdiObject>;

/// A device context that is given back as it was found, whatever has been selected into it.
class CDC : NonCopyable {
public:
    operator HDC() const noexcept { return dc_; }

protected:
    explicit CDC(HDC dc) noexcept : dc_(dc), saved_(SaveDC(dc)) {}
    ~CDC() = default;

    [[nodiscard]] HDC Restored() const noexcept
    {
        RestoreDC(dc_, saved_);
        return dc_;
    }

private:
    HDC dc_;
    int saved_;
};

/// A window's client area, or the screen for a null window.
class CClientDC : public CDC {
public:
    explicit CClientDC(HWND window) noexcept : CClientDC(window, GetDC(window)) {}
    ~CClientDC() { ReleaseDC(window_, Restored()); }

protected:
    CClientDC(HWND window, HDC dc) noexcept : CDC(dc), window_(window) {}

private:
    HWND window_;
};

/// A whole window, caption and frame included.
class CWindowDC : public CClientDC {
public:
    explicit CWindowDC(HWND window) noexcept : CClientDC(window, GetWindowDC(window)) {}
};

class CMemoryDC : public CDC {
public:
    explicit CMemoryDC(HDC compatible) noexcept : CDC(CreateCompatibleDC(compatible)) {}
    ~CMemoryDC() { DeleteDC(Restored()); }
};

/// The answer to WM_PAINT.
class CPaintDC : NonCopyable {
public:
    explicit CPaintDC(HWND window) noexcept : window_(window) { BeginPaint(window_, &paint_); }
    ~CPaintDC() { EndPaint(window_, &paint_); }

    operator HDC() const noexcept { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};
