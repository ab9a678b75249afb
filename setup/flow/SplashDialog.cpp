#include "SplashDialog.h"

#include "ResourceIds.h"

namespace {
const COLORREF kSplashBackground = RGB(253, 250, 130);
}

SplashDialog::SplashDialog() : Dialog(IDD_SPLASH, nullptr), splashBrush(CreateSolidBrush(kSplashBackground)) {
    if (!Create()) return;
    ShowWindow(Handle(), SW_SHOW);
    UpdateData(true);
    // The thread that shows the splash runs no message loop, so the window is painted now.
    UpdateWindow(Handle());
}

SplashDialog::~SplashDialog() {
    // The window goes first, so that nothing paints with the brush once it is gone.
    EndDialog(0);
}

void SplashDialog::DoDataExchange(DataExchange& exchange) {
    BindControl(exchange, IDC_SPLASH_PICTURE, picture);
}

bool SplashDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORMSGBOX:
        CallDefault(message, wParam, lParam);
        SetBkColor(reinterpret_cast<HDC>(wParam), kSplashBackground);
        result = reinterpret_cast<LRESULT>(splashBrush.Get());
        return true;
    case WM_PAINT: {
        // The picture control draws the picture; the dialog itself draws nothing.
        PaintDc paint(Handle());
        result = 0;
        return true;
    }
    default:
        return false;
    }
}
