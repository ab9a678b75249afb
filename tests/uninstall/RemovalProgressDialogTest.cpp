// The wait window of the removal, run for real with a stand-in worker that decides when it ends.
#include <gtest/gtest.h>

#include "RemovalProgressDialog.h"
#include "UninstallState.h"

namespace {

const UINT kProbe = WM_APP + 7;

// Set when the probe, posted after every attempt to close the window, has reached the window.
// A modal loop dispatches nothing once the dialog has ended, so a probe handled means the
// window was still open. The probe goes round twice: a WM_CLOSE posts its IDCANCEL only when
// it is handled, behind the first round.
UniqueHandle probeSeen;

class ProbedProgressDialog : public RemovalProgressDialog {
public:
    using RemovalProgressDialog::RemovalProgressDialog;
    bool probedOpen = false;

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != kProbe) return RemovalProgressDialog::HandleMessage(message, wParam, lParam, result);
        if (wParam == 0) {
            PostMessageA(Handle(), kProbe, 1, 0);
        } else {
            probedOpen = IsWindow(Handle()) != FALSE;
            SetEvent(probeSeen.Get());
        }
        result = 0;
        return true;
    }
};

// Every way a user or the system closes a dialog, then the probe behind them.
void TryToClose(HWND window) {
    PostMessageA(window, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    PostMessageA(window, WM_CLOSE, 0, 0);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PostMessageA(window, kProbe, 0, 0);
}

// Stays running until the close attempts have been handled, then hands back as the real worker does.
unsigned __stdcall HandingBackWorker(void* parameter) {
    const HWND window = static_cast<Window*>(parameter)->Handle();
    TryToClose(window);
    WaitForSingleObject(probeSeen.Get(), 10000);
    uninstallState.removalDone = 1;
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

// Ends without handing back: only the user can close the window then.
unsigned __stdcall SilentWorker(void* parameter) {
    TryToClose(static_cast<Window*>(parameter)->Handle());
    WaitForSingleObject(probeSeen.Get(), 10000);
    return 0;
}

// After the probe, presses Esc every 50 ms until the window is gone.
unsigned __stdcall PressEscapeUntilClosed(void* parameter) {
    WaitForSingleObject(probeSeen.Get(), 10000);
    const HWND window = static_cast<Window*>(parameter)->Handle();
    for (int i = 0; i < 200 && IsWindow(window); ++i) {
        PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
        Sleep(50);
    }
    return 0;
}

TEST(RemovalProgressDialog, CannotBeClosedWhileTheWorkerRunsAndClosesOnItsHandBack) {
    struct Case {
        const char* what;
        WorkerProc worker;
        bool pressEscapeLater;
        INT_PTR result;
        int removalDone;
    } const cases[] = {
        {"worker hands back", &HandingBackWorker, false, IDOK, 1},
        {"worker ends without handing back, then Esc", &SilentWorker, true, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        uninstallState.removalDone = 0;
        probeSeen.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        ASSERT_NE(nullptr, probeSeen.Get());
        INT_PTR result = 0;
        bool probedOpen = false;
        {
            ProbedProgressDialog dialog(nullptr, c.worker);
            UniqueHandle presser;
            if (c.pressEscapeLater) presser = StartWorkerThread(&PressEscapeUntilClosed, static_cast<Window*>(&dialog));
            result = dialog.DoModal();
            probedOpen = dialog.probedOpen;
            if (presser) WaitForSingleObject(presser.Get(), 20000);
        }
        EXPECT_TRUE(probedOpen) << c.what << ": the window closed while the worker was running";
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_EQ(c.removalDone, uninstallState.removalDone.load()) << c.what;
    }
}

}  // namespace
