/*
 * Makes recoloured copies of an icon by reading its colour bitmap pixel by pixel into a new bitmap
 * of the same planes and bit depth. The copy is paired with the original's mask to form a new
 * icon. The grey and darker variants differ only in the per-pixel function passed in.
 */
#include "IconCopies.h"

#include "ButtonColors.h"
#include "Handles.h"

namespace {

COLORREF GrayPixel(COLORREF p) {
    const BYTE g = static_cast<BYTE>(
        static_cast<int>(GetRValue(p) * 0.299 + GetGValue(p) * 0.587 + GetBValue(p) * 0.114));
    return RGB(g, g, g);
}

COLORREF DarkerPixel(COLORREF p) {
    return ShadeColor(p, 0.25);
}

// The icon again with every colour pixel that is not black passed through `transform`.
HICON TransformIcon(HICON icon, COLORREF (*transform)(COLORREF)) {
    IconBitmaps source(icon);
    // A monochrome icon has no colour bitmap, so it gives null.
    if (!source.read || !source.info.hbmColor) return nullptr;
    WindowDc screen(nullptr);
    MemoryDc from(CreateCompatibleDC(screen.Get()));
    MemoryDc to(CreateCompatibleDC(screen.Get()));
    if (!screen || !from || !to) return nullptr;

    BITMAP layout{};
    if (!GetObjectA(source.info.hbmColor, sizeof layout, &layout)) return nullptr;
    // An icon's hotspot is its centre.
    const int width = 2 * static_cast<int>(source.info.xHotspot);
    const int height = 2 * static_cast<int>(source.info.yHotspot);
    BitmapHandle copy(CreateBitmap(width, height, layout.bmPlanes, layout.bmBitsPixel, nullptr));
    if (!copy) return nullptr;

    {
        SelectionScope readFrom(from.Get(), source.info.hbmColor);
        SelectionScope writeTo(to.Get(), copy.Get());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF p = GetPixel(from.Get(), x, y);
                // Pure black is written as it is, skipping the transform.
                SetPixel(to.Get(), x, y, p == 0 ? 0 : transform(p));
            }
    }
    ICONINFO made{};
    made.fIcon = TRUE;
    made.hbmMask = source.info.hbmMask;
    made.hbmColor = copy.Get();
    // CreateIconIndirect makes its own copies of both bitmaps, so the new icon does not rely on
    // the local copy bitmap.
    return CreateIconIndirect(&made);
}

}  // namespace

HICON MakeGrayIcon(HICON icon) {
    return TransformIcon(icon, &GrayPixel);
}

HICON MakeDarkerIcon(HICON icon) {
    return TransformIcon(icon, &DarkerPixel);
}
