// Where the owner-drawn button puts its image, and what room that leaves its caption.
#pragma once

#include <windows.h>

enum ImageAlign : BYTE {
    ImageLeft = 0,    // image left, caption to its right
    ImageAbove = 1,   // image centred above the caption
    ImageRight = 2,   // image at the right edge, caption to its left
    ImageBehind = 3,  // image at the item's top-left corner, caption over the whole item
};

struct ImageGeometry {
    ImageAlign align;
    POINT margin;       // image to item edge: x beside the caption, y above it
    POINT pressOffset;  // shift of the image while the button is pressed
};

// The image rectangle for an image of width x height in `item`; may narrow `caption` (which
// starts as a copy of item). Offsets that centre the image truncate toward zero, so an image
// larger than the item starts before its edge and is clipped.
RECT PlaceImage(const ImageGeometry& geometry, bool hasCaption, const RECT& item, RECT& caption, bool pressed,
                int width, int height);
