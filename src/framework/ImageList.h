#pragma once

#include "framework/Handles.h"

/// Owns an image list. A list view that shows it needs LVS_SHAREIMAGELISTS, or it would destroy it too.
class CImageList {
public:
    /// From a bitmap resource with the images side by side; `mask` is the transparent colour.
    void Create(UINT bitmapId, int imageWidth, COLORREF mask);

    /// Empty, for icons.
    void Create(int width, int height);
    void Add(HICON icon);

    [[nodiscard]] HIMAGELIST Handle() const noexcept { return list_.get(); }

private:
    static void Destroy(HIMAGELIST list) noexcept { ImageList_Destroy(list); }

    UniqueHandle<HIMAGELIST, Destroy> list_;
};
