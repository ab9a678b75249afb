/*
 * Captures screen rectangles as 24-bit bottom-up DIB copies through CaptureScreen, which both
 * saving and pixel reading use. SaveWindowPicture asks the window to repaint, waits 100 ms and
 * then calls SaveWindowPictureAsShown. That function captures the window rectangle and writes it
 * as a .bmp, either in the folder given to SetPictureFolder or in the build tree's screens folder.
 * ScreenPixels turns the same capture into top-down COLORREFs, and PictureChoice decides by name
 * which pictures a walk takes.
 */
#include "WindowPicture.h"

#include <algorithm>

#include "BuildTree.h"
#include "Handles.h"

namespace {

// The screen's pixels in the rectangle as a bottom-up 24-bit DIB, as a BMP file stores them.
struct ScreenImage {
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bits;
    // The number of bytes per row, padded to a multiple of four.
    DWORD stride = 0;
};

bool CaptureScreen(const RECT& r, ScreenImage& image) {
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // An empty or inverted rectangle gives no picture rather than a zero-size bitmap.
    if (width <= 0 || height <= 0) return false;
    WindowDc screen(nullptr);
    MemoryDc memory(CreateCompatibleDC(screen.Get()));
    image.header.biSize = sizeof image.header;
    image.header.biWidth = width;
    image.header.biHeight = height;
    image.header.biPlanes = 1;
    image.header.biBitCount = 24;
    image.header.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(screen.Get(), reinterpret_cast<BITMAPINFO*>(&image.header), DIB_RGB_COLORS,
                                         &bits, nullptr, 0));
    if (!memory || !bitmap || !bits) return false;
    {
        SelectionScope select(memory.Get(), bitmap.Get());
        if (!BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), r.left, r.top, SRCCOPY)) return false;
    }
    // Makes sure the batched blit has reached the section's memory before it is copied out.
    GdiFlush();
    // For example, a width of 5 gives 15 bytes, padded to a stride of 16; a width of 4 gives 12,
    // already a multiple of four.
    image.stride = ((width * 3) + 3) & ~3u;
    image.header.biSizeImage = image.stride * height;
    const BYTE* first = static_cast<const BYTE*>(bits);
    image.bits.assign(first, first + image.header.biSizeImage);
    return true;
}

// Empty until SetPictureFolder is called; empty means the build tree's screens folder.
std::string pictureFolder;

}  // namespace

PictureChoice PictureChoice::All() {
    PictureChoice choice;
    choice.all_ = true;
    return choice;
}

bool PictureChoice::Wants(const std::string& name) const {
    // All() overrides the list, and a default choice with no names wants nothing.
    return all_ || std::find(names_.begin(), names_.end(), name) != names_.end();
}

void SetPictureFolder(const std::string& folder) {
    pictureFolder = folder;
}

bool SaveWindowPicture(HWND window, const std::string& name) {
    // Let the window finish painting before the screen is read.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    Sleep(100);
    return SaveWindowPictureAsShown(window, name);
}

bool SaveWindowPictureAsShown(HWND window, const std::string& name) {
    RECT r;
    ScreenImage image;
    if (!GetWindowRect(window, &r) || !CaptureScreen(r, image)) return false;

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof image.header;
    file.bfSize = file.bfOffBits + image.header.biSizeImage;

    const std::string folder = pictureFolder.empty() ? BuildPath("screens") : pictureFolder;
    // A failure here, including a folder that already exists, is ignored; a folder that is truly
    // missing makes CreateFileA fail.
    CreateDirectoryA(folder.c_str(), nullptr);
    FileHandle out(CreateFileA((folder + "\\" + name + ".bmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) return false;
    DWORD written = 0;
    // Only the last write's byte count is checked against the image size; the header writes rely
    // on WriteFile's success alone.
    return WriteFile(out.Get(), &file, sizeof file, &written, nullptr) &&
           WriteFile(out.Get(), &image.header, sizeof image.header, &written, nullptr) &&
           WriteFile(out.Get(), image.bits.data(), image.header.biSizeImage, &written, nullptr) &&
           written == image.header.biSizeImage;
}

std::vector<COLORREF> ScreenPixels(const RECT& area) {
    ScreenImage image;
    if (!CaptureScreen(area, image)) return {};
    const int width = image.header.biWidth, height = image.header.biHeight;
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    // Stored rows are read from last to first because the DIB is bottom-up, and each pixel's bytes
    // come in blue, green, red order.
    for (int y = height - 1; y >= 0; --y) {
        const BYTE* row = image.bits.data() + static_cast<size_t>(y) * image.stride;
        for (int x = 0; x < width; ++x) pixels.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return pixels;
}
