#include "framework/ImageList.h"

#include "framework/Resources.h"

void CImageList::Create(UINT bitmapId, int imageWidth, COLORREF mask)
{
    list_.reset(ImageList_LoadImageA(ThisModule(), MAKEINTRESOURCEA(bitmapId), imageWidth, 0, mask,
                                     IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

void CImageList::Create(int width, int height)
{
    list_.reset(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 1, 0));
}

void CImageList::Add(HICON icon)
{
    ImageList_ReplaceIcon(list_.get(), -1, icon);
}
