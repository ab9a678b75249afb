// The owner-drawn button's colour arithmetic and image placement, without a window.
#include <gtest/gtest.h>

#include <string>

#include "ButtonColors.h"
#include "ImagePlacement.h"
#include "TestText.h"

namespace {

// EqualRect compares all four edges; the wrapper turns its BOOL into a bool for EXPECT_TRUE.
bool SameRect(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

// ShiftColor limits the shift to what the channel nearest its bound allows and applies that amount
// to all three channels: RGB(250, 10, 10) shifted by 30 may move only 5, giving RGB(255, 15, 15).
TEST(ButtonColors, ShiftMovesEveryChannelByTheSameAllowedAmount) {
    struct Case {
        COLORREF color;
        int shift;
        COLORREF expected;
    } const cases[] = {
        {RGB(236, 233, 216), 30, RGB(255, 252, 235)},  // green stops the move at 255 - 236 = 19
        {RGB(192, 192, 192), 30, RGB(222, 222, 222)},
        {RGB(10, 100, 200), -30, RGB(0, 90, 190)},     // red stops the move at -10
        {RGB(255, 255, 255), 50, RGB(255, 255, 255)},  // white cannot get lighter
        {RGB(0, 0, 0), -50, RGB(0, 0, 0)},             // black cannot get darker
        {RGB(255, 255, 255), -30, RGB(225, 225, 225)},
        {RGB(0, 0, 0), 255, RGB(255, 255, 255)},
        {RGB(250, 10, 10), 30, RGB(255, 15, 15)},
        {RGB(40, 50, 60), 0, RGB(40, 50, 60)},
    };
    // EXPECT rather than ASSERT, so every failing row is reported with its input and both colours.
    for (const Case& c : cases) {
        const COLORREF got = ShiftColor(c.color, c.shift);
        EXPECT_EQ(c.expected, got) << ColorText(c.color) << " shifted by " << c.shift << ": expected "
                                   << ColorText(c.expected) << ", got " << ColorText(got);
    }
}

// Each channel c becomes c - c * factor, truncated: RGB(3, 7, 9) at 0.25 gives 2.25, 5.25 and
// 6.75, so RGB(2, 5, 6).
TEST(ButtonColors, ShadeTakesTheFactorOffEveryChannelWithinItsRange) {
    struct Case {
        COLORREF color;
        double factor;
        COLORREF expected;
    } const cases[] = {
        {RGB(200, 100, 40), 0.25, RGB(150, 75, 30)},
        {RGB(255, 255, 255), 0.5, RGB(127, 127, 127)},  // 127.5 is truncated
        {RGB(3, 7, 9), 0.25, RGB(2, 5, 6)},
        {RGB(200, 100, 40), 1.0, RGB(0, 0, 0)},
        {RGB(200, 100, 40), 0.0, RGB(200, 100, 40)},    // outside (0, 1]: unchanged
        {RGB(200, 100, 40), -0.5, RGB(200, 100, 40)},
        {RGB(200, 100, 40), 1.5, RGB(200, 100, 40)},
    };
    for (const Case& c : cases) {
        const COLORREF got = ShadeColor(c.color, c.factor);
        EXPECT_EQ(c.expected, got) << ColorText(c.color) << " shaded by " << c.factor << ": expected "
                                   << ColorText(c.expected) << ", got " << ColorText(got);
    }
}

// The item is 75 by 23 with a 3-pixel margin and a press offset of (1, 1); the expected image
// rects keep the item's right and bottom edges, and pressing moves all four image edges by the
// offset while the caption rect stays the same.
TEST(ImagePlacement, PlacesTheImageForEachAlignmentCaptionAndPress) {
    const RECT item{0, 0, 75, 23};  // the Next button's size in pixels
    const POINT margin{3, 3};
    const POINT press{1, 1};
    struct Case {
        const char* what;
        ImageAlign align;
        bool caption;
        bool pressed;
        int width, height;
        RECT image;
        RECT captionAfter;
    } const cases[] = {
        // A 32 x 32 icon is taller than the item: (23 - 32) / 2 truncates to -4.
        {"left, caption", ImageLeft, true, false, 32, 32, {3, -4, 75, 23}, {35, 0, 75, 23}},
        {"left, caption, pressed", ImageLeft, true, true, 32, 32, {4, -3, 76, 24}, {35, 0, 75, 23}},
        {"left, no caption", ImageLeft, false, false, 32, 32, {21, -4, 75, 23}, {0, 0, 75, 23}},
        {"left, small image", ImageLeft, true, false, 16, 16, {3, 3, 75, 23}, {19, 0, 75, 23}},
        {"above, caption", ImageAbove, true, false, 32, 32, {21, 3, 75, 23}, {0, 32, 75, 23}},
        {"above, no caption", ImageAbove, false, false, 32, 32, {21, -4, 75, 23}, {0, 0, 75, 23}},
        {"above, no caption, pressed", ImageAbove, false, true, 32, 32, {22, -3, 76, 24}, {0, 0, 75, 23}},
        {"right, caption", ImageRight, true, false, 32, 32, {40, -4, 75, 23}, {3, 0, 40, 23}},
        {"right, caption, pressed", ImageRight, true, true, 32, 32, {41, -3, 76, 24}, {3, 0, 40, 23}},
        // Without a caption the image is centred across but keeps the item's top.
        {"right, no caption", ImageRight, false, false, 32, 32, {21, 0, 75, 23}, {0, 0, 75, 23}},
        {"behind, caption", ImageBehind, true, false, 32, 32, {0, 0, 75, 23}, {0, 0, 75, 23}},
        {"behind, pressed", ImageBehind, true, true, 32, 32, {1, 1, 76, 24}, {0, 0, 75, 23}},
    };
    // Worked rows: left with caption puts the image at the margin, x 3, and starts the caption at
    // 3 + 32 = 35; right with caption puts it at 75 - 3 - 32 = 40 and ends the caption there; a
    // 16-pixel image sits at (23 - 16) / 2 = 3.
    for (const Case& c : cases) {
        // The caption rect starts as the whole item for every case, since PlaceImage narrows it
        // through its reference argument.
        RECT caption = item;
        const RECT image = PlaceImage({c.align, margin, press}, c.caption, item, caption, c.pressed, c.width, c.height);
        EXPECT_TRUE(SameRect(c.image, image))
            << c.what << ": image expected " << RectText(c.image) << ", got " << RectText(image);
        EXPECT_TRUE(SameRect(c.captionAfter, caption))
            << c.what << ": caption expected " << RectText(c.captionAfter) << ", got " << RectText(caption);
    }
}

}  // namespace
