#include "ButtonColors.h"

#include <algorithm>

namespace {

// How far one channel may move: all of `shift` upwards, at most down to 0 downwards.
int AllowedShift(int channel, int shift) {
    if (shift > 0) return std::min(shift, 255 - channel);
    return channel + shift < 0 ? -channel : shift;
}

}  // namespace

COLORREF ShiftColor(COLORREF color, int shift) {
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    const int allowedR = AllowedShift(r, shift), allowedG = AllowedShift(g, shift), allowedB = AllowedShift(b, shift);
    // Upwards the smallest move wins, downwards the one closest to zero: both are the gentlest.
    const int common = shift > 0 ? std::min({allowedR, allowedG, allowedB}) : std::max({allowedR, allowedG, allowedB});
    return RGB(r + common, g + common, b + common);
}

COLORREF ShadeColor(COLORREF color, double factor) {
    if (factor <= 0.0 || factor > 1.0) return color;
    auto shade = [factor](int c) { return static_cast<BYTE>(static_cast<int>(c - c * factor)); };
    return RGB(shade(GetRValue(color)), shade(GetGValue(color)), shade(GetBValue(color)));
}
