// Pictures of windows for the gallery: tools/test turns what tests save into
// build/screens/<name>.png.
#pragma once

#include <windows.h>
#include <initializer_list>
#include <string>
#include <vector>

// Which window pictures a walk through a program takes, by name: none, all, or those listed, so
// that each picture of the gallery has one scenario that takes it.
class PictureChoice {
public:
    PictureChoice() = default;
    PictureChoice(std::initializer_list<std::string> names) : names_(names) {}
    static PictureChoice All();
    bool Wants(const std::string& name) const;

private:
    bool all_ = false;
    std::vector<std::string> names_;
};

// Where pictures go instead of screens\ in the build tree (the demo keeps its own).
void SetPictureFolder(const std::string& folder);

// Saves what the screen shows of the window (with its caption bar) as screens\<name>.bmp in the
// build tree, after letting the window paint. False when the picture could not be taken or written.
bool SaveWindowPicture(HWND window, const std::string& name);

// The same without asking the window to paint first, for a window whose thread runs no message
// loop (a request to paint would wait for that thread).
bool SaveWindowPictureAsShown(HWND window, const std::string& name);

// What the screen shows in the rectangle (screen coordinates), row by row from the top; empty
// when it cannot be read.
std::vector<COLORREF> ScreenPixels(const RECT& area);
