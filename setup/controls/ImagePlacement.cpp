/*
 * Computes the icon rectangle within a button item by moving only the item's left and top edges,
 * so right and bottom stay those of the item. When a caption is present, the caption rectangle is
 * narrowed to leave room. A press shifts the image at the end.
 */
#include "ImagePlacement.h"

RECT PlaceImage(const ImageGeometry& geometry, bool hasCaption, const RECT& item, RECT& caption, bool pressed,
                int width, int height) {
    RECT image = item;
    const int itemWidth = item.right - item.left;
    const int itemHeight = item.bottom - item.top;
    const POINT& margin = geometry.margin;
    switch (geometry.align) {
    case ImageLeft:
        if (hasCaption) {
            image.left += margin.x;
            // Example: with margin 3 and a 32-wide icon in an item starting at 0, the image starts
            // at 3 and the caption at 35.
            caption.left += margin.x + width;
        } else {
            image.left += (itemWidth - width) / 2;
        }
        // Example: a 32-high icon in a 40-high item moves down by 4.
        image.top += (itemHeight - height) / 2;
        break;
    case ImageAbove:
        image.left += (itemWidth - width) / 2;
        if (hasCaption) {
            image.top = margin.y;
            caption.top += height;
        } else {
            image.top += (itemHeight - height) / 2;
        }
        break;
    case ImageRight:
        if (hasCaption) {
            caption.right = caption.right - caption.left - margin.x - width;
            caption.left = margin.x;
            image.left = item.right - margin.x - width;
            image.top += (itemHeight - height) / 2;
        } else {
            image.left += (itemWidth - width) / 2;
        }
        break;
    case ImageBehind:
        break;
    }
    // Only the image is shifted here; DrawCaption shifts the caption itself.
    if (pressed) OffsetRect(&image, geometry.pressOffset.x, geometry.pressOffset.y);
    return image;
}
