// Copies of an icon for the owner-drawn button's second image, made pixel by pixel once.
#pragma once

#include <windows.h>

// A grey copy: each colour pixel becomes its luminance (black stays black); the mask is shared
// with the original. Null when the icon cannot be read or a bitmap cannot be made. The caller
// owns the result.
HICON MakeGrayIcon(HICON icon);

// A darker copy: each colour pixel other than black shaded by a quarter (ShadeColor 0.25).
HICON MakeDarkerIcon(HICON icon);
