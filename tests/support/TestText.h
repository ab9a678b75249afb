// How test messages show Win32 values: colours as "(r, g, b)", rectangles as "{l, t, r, b}".
#pragma once

#include <windows.h>

#include <string>

inline std::string ColorText(COLORREF c) {
    return "(" + std::to_string(GetRValue(c)) + ", " + std::to_string(GetGValue(c)) + ", " +
           std::to_string(GetBValue(c)) + ")";
}

inline std::string RectText(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}
