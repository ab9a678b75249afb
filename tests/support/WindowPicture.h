// Pictures of windows for the gallery: tools/test turns what tests save here into
// build/screens/<name>.png.
#pragma once

#include <windows.h>
#include <string>

// Saves what the screen shows of the window (with its caption bar) as screens\<name>.bmp in the
// build tree. False when the picture could not be taken or written.
bool SaveWindowPicture(HWND window, const std::string& name);
