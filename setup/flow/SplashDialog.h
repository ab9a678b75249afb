// The borderless picture that setup shows while it prepares. It exists from construction to
// destruction and needs no message loop: it is painted once, when it is created.
#pragma once

#include "Dialog.h"
#include "Handles.h"

class SplashDialog : public Dialog {
public:
    SplashDialog();
    ~SplashDialog() override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    Window picture;
    BrushHandle splashBrush;  // the pale yellow behind the picture
};
