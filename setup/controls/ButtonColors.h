// Colour arithmetic of the owner-drawn button, apart from any window.
#pragma once

#include <windows.h>

// The colour moved by `shift` on every channel alike, by as much as the channel that reaches
// 0 or 255 first allows: no channel is clipped, so the hue stays. shift lies in -255..255.
COLORREF ShiftColor(COLORREF color, int shift);

// Each channel c becomes c - c * factor (truncated). A factor outside (0, 1] leaves the colour
// unchanged.
COLORREF ShadeColor(COLORREF color, double factor);
