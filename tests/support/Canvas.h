#pragma once

#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "framework/Wnd.h"

/// A bare window on the screen, to paint on and to hold controls.
class Canvas : public CWnd {
public:
    explicit Canvas(int width = 200, int height = 100)
    {
        Attach(CreateWindowExA(WS_EX_TOPMOST, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                               nullptr, nullptr, ThisModule(), nullptr));
        Repaint();
    }

    ~Canvas() override { DestroyWindow(Handle()); }

    /// Puts a static of 100 x 50 into the top left corner, and binds it to `control`.
    void Add(CWnd& control, const char* text = "", DWORD style = 0)
    {
        CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 50, Handle(),
                        reinterpret_cast<HMENU>(UINT_PTR{++lastId_}), ThisModule(), nullptr);
        control.SubclassDlgItem(lastId_, *this);
    }

    /// Whatever has been invalidated.
    void Repaint() const { RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    [[nodiscard]] COLORREF Pixel(int x, int y) const { return GetPixel(CClientDC(Handle()), x, y); }

    /// The smallest rectangle around all pixels of a colour.
    [[nodiscard]] RECT Extent(COLORREF color) const
    {
        const RECT client = GetClientRect();
        const CClientDC dc(Handle());
        const CBitmap bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
        const CMemoryDC copy(dc);
        SelectObject(copy, bitmap.get());
        BitBlt(copy, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);

        RECT extent{};
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                const RECT pixel{x, y, x + 1, y + 1};
                if (GetPixel(copy, x, y) == color)
                    UnionRect(&extent, &extent, &pixel);
            }
        }
        return extent;
    }

private:
    UINT lastId_ = 0;
};
