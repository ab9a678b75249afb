// The framework's dialog, control binding, reflection and worker thread, on a real dialog
// template in a real window.
#include <gtest/gtest.h>

#include "Dialog.h"
#include "FrameworkTestIds.h"
#include "WorkerThread.h"

namespace {

// Private messages above WM_APP: kRunScript drives the test from the message loop, kFromWorker is
// sent by the worker thread, and kWorkerDone ends the run.
const UINT kRunScript = WM_APP + 1;
const UINT kFromWorker = WM_APP + 2;
const UINT kWorkerDone = WM_APP + 3;

// A button that keeps the clicks it is told of; `claims` decides whether the parent sees them too.
class RecordingButton : public Window {
public:
    explicit RecordingButton(bool claims) : claims_(claims) {}
    int clicks = 0;
    int draws = 0;
    bool subclassedBeforeFirstMessage = false;

protected:
    // Handle() must already be set when this runs, which shows the window is attached before any
    // message reaches the control's own procedure.
    void PreSubclassWindow() override { subclassedBeforeFirstMessage = Handle() != nullptr; }
    // Returning true keeps the notification from the parent's WM_COMMAND handling; false lets the
    // parent see it as well.
    bool OnReflectedCommand(UINT code) override {
        if (code == BN_CLICKED) ++clicks;
        return claims_;
    }
    void DrawItem(const DRAWITEMSTRUCT& item) override {
        // Counts only draw requests for this control's own window, not for other owner-drawn
        // items.
        if (item.hwndItem == Handle()) ++draws;
    }

private:
    bool claims_;
};

class ColouredText : public Window {
public:
    // Owns one brush from construction to destruction and returns that same brush for every colour
    // request, so the test can compare handles.
    ColouredText() : brush_(CreateSolidBrush(RGB(1, 2, 3))) {}
    ~ColouredText() override { DeleteObject(brush_); }
    HBRUSH brush() const { return brush_; }
    int requests = 0;

protected:
    HBRUSH OnReflectedCtlColor(HDC, UINT message) override {
        if (message == WM_CTLCOLORSTATIC) ++requests;
        return brush_;
    }

private:
    HBRUSH brush_;
};

// The posted script runs in order: two clicks, a forced repaint of the owner-drawn button, a
// colour request, then a worker whose sent and posted messages finish the dialog.
class TestDialog : public Dialog {
public:
    TestDialog() : Dialog(IDD_TEST, nullptr) {}

    RecordingButton claimingButton{true};
    RecordingButton passingButton{false};
    RecordingButton ownerDrawn{false};
    ColouredText colouredText;

    bool boundAtInit = false;
    int parentSawClaimed = 0;
    int parentSawPassed = 0;
    HBRUSH brushFromDialog = nullptr;
    DWORD uiThread = 0;
    DWORD workerMessageThread = 0;
    WPARAM workerValue = 0;
    LRESULT workerGotBack = 0;
    UniqueHandle worker;

protected:
    void DoDataExchange(DataExchange& dx) override {
        BindControl(dx, IDC_CLAIMING_BUTTON, claimingButton);
        BindControl(dx, IDC_PASSING_BUTTON, passingButton);
        BindControl(dx, IDC_OWNER_DRAWN, ownerDrawn);
        BindControl(dx, IDC_COLOURED_TEXT, colouredText);
    }

    BOOL OnInitDialog() override {
        Dialog::OnInitDialog();
        // Checked right after the base OnInitDialog, so the bindings from DoDataExchange must
        // already be in place at that point.
        boundAtInit = claimingButton.Handle() == Item(IDC_CLAIMING_BUTTON) &&
                      colouredText.Handle() == Item(IDC_COLOURED_TEXT);
        uiThread = GetCurrentThreadId();
        // Posted rather than run here, so the script runs from the modal loop once OnInitDialog
        // has returned.
        PostMessageA(Handle(), kRunScript, 0, 0);
        return TRUE;
    }

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (message) {
        case kRunScript: {
            SendMessageA(Item(IDC_CLAIMING_BUTTON), BM_CLICK, 0, 0);
            SendMessageA(Item(IDC_PASSING_BUTTON), BM_CLICK, 0, 0);
            // RDW_UPDATENOW paints before RedrawWindow returns, which is where the owner-drawn
            // button's WM_DRAWITEM is produced.
            RedrawWindow(Item(IDC_OWNER_DRAWN), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
            HDC dc = GetDC(Item(IDC_COLOURED_TEXT));
            // Sent to the dialog itself with the static's handle in lParam; the answer should be
            // the brush that the bound ColouredText returns from reflection.
            brushFromDialog = reinterpret_cast<HBRUSH>(SendMessageA(
                Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Item(IDC_COLOURED_TEXT))));
            ReleaseDC(Item(IDC_COLOURED_TEXT), dc);
            worker = StartWorkerThread(&WorkerMain, this);
            // Without a worker nothing would post kWorkerDone, so the run ends with IDABORT
            // instead of waiting forever.
            if (!worker) EndDialog(IDABORT);
            return true;
        }
        case kFromWorker:
            workerMessageThread = GetCurrentThreadId();
            workerValue = wParam;
            // Becomes the return value of the worker's SendMessageA call.
            result = 42;
            return true;
        case kWorkerDone:
            EndDialog(IDOK);
            return true;
        case WM_COMMAND:
            if (lParam == reinterpret_cast<LPARAM>(Item(IDC_CLAIMING_BUTTON))) ++parentSawClaimed;
            if (lParam == reinterpret_cast<LPARAM>(Item(IDC_PASSING_BUTTON))) ++parentSawPassed;
            // Returning false after counting lets the dialog's default command handling run as
            // well.
            return false;
        default:
            return false;
        }
    }

private:
    // SendMessageA blocks this thread until the dialog thread has handled kFromWorker; only then
    // is kWorkerDone posted, so the dialog ends after the answer reached the worker.
    static unsigned __stdcall WorkerMain(void* parameter) {
        auto* dialog = static_cast<TestDialog*>(parameter);
        dialog->workerGotBack = SendMessageA(dialog->Handle(), kFromWorker, 7, 0);
        PostMessageA(dialog->Handle(), kWorkerDone, 0, 0);
        return 0;
    }
};

TEST(Dialog, RunsModallyBindsControlsAndReflectsNotifications) {
    TestDialog dialog;
    INT_PTR result = dialog.DoModal();
    ASSERT_EQ(IDOK, result) << "DoModal ended with " << result << " (IDABORT: the worker did not start)";
    EXPECT_TRUE(dialog.boundAtInit) << "controls not bound when OnInitDialog's base returned";
    EXPECT_TRUE(dialog.claimingButton.subclassedBeforeFirstMessage);

    EXPECT_EQ(1, dialog.claimingButton.clicks) << "BN_CLICKED not reflected to the claiming button";
    EXPECT_EQ(0, dialog.parentSawClaimed) << "the parent saw a notification that the control claimed";
    EXPECT_EQ(1, dialog.passingButton.clicks) << "BN_CLICKED not reflected to the passing button";
    EXPECT_EQ(1, dialog.parentSawPassed) << "the parent did not see a notification that the control passed on";

    EXPECT_GE(dialog.ownerDrawn.draws, 1) << "WM_DRAWITEM not reflected to the owner-drawn button";
    EXPECT_GE(dialog.colouredText.requests, 1) << "WM_CTLCOLORSTATIC not reflected to the static";
    EXPECT_EQ(dialog.colouredText.brush(), dialog.brushFromDialog) << "the dialog did not answer with the control's brush";

    EXPECT_EQ(7u, dialog.workerValue) << "the worker's message did not reach the dialog";
    EXPECT_EQ(dialog.uiThread, dialog.workerMessageThread) << "the worker's message was not handled on the dialog's thread";
    EXPECT_EQ(42, dialog.workerGotBack) << "the worker did not get the dialog's answer";
    ASSERT_TRUE(dialog.worker);
    // Waits at most five seconds for the worker to end before asking whether it still runs.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(dialog.worker.Get(), 5000));
    EXPECT_FALSE(ThreadIsRunning(dialog.worker));
    EXPECT_EQ(nullptr, dialog.claimingButton.Handle()) << "a control kept the handle of a destroyed window";
}

// Keys and the close box reach OnOK and OnCancel through the standard dialog handling.
class EndingDialog : public Dialog {
public:
    explicit EndingDialog(UINT command) : Dialog(IDD_TEST, nullptr), command_(command) {}
    int okCalls = 0;
    int cancelCalls = 0;

protected:
    BOOL OnInitDialog() override {
        Dialog::OnInitDialog();
        // Focus is placed by hand on the OK button, which is why OnInitDialog returns FALSE so
        // that no default focus is set over it.
        SetFocus(Item(IDOK));
        // command_ holds either a virtual-key code or WM_CLOSE, used as the marker for the close
        // box, which is imitated by a posted SC_CLOSE system command.
        if (command_ == WM_CLOSE)
            PostMessageA(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            PostMessageA(Item(IDOK), WM_KEYDOWN, command_, 1);
        return FALSE;
    }
    void OnOK() override {
        ++okCalls;
        Dialog::OnOK();
    }
    void OnCancel() override {
        ++cancelCalls;
        Dialog::OnCancel();
    }

private:
    UINT command_;
};

TEST(Dialog, EnterEscapeAndCloseBoxReachOkAndCancel) {
    // Each case names the input, the DoModal result it must produce and how often OnOK and
    // OnCancel must run.
    struct Case {
        const char* what;
        UINT command;
        INT_PTR result;
        int ok, cancel;
    } const cases[] = {
        {"Enter", VK_RETURN, IDOK, 1, 0},
        {"Escape", VK_ESCAPE, IDCANCEL, 0, 1},
        {"close box", WM_CLOSE, IDCANCEL, 0, 1},
    };
    for (const Case& c : cases) {
        EndingDialog dialog(c.command);
        INT_PTR result = dialog.DoModal();
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_EQ(c.ok, dialog.okCalls) << c.what;
        EXPECT_EQ(c.cancel, dialog.cancelCalls) << c.what;
    }
}

class FailingBindDialog : public Dialog {
public:
    FailingBindDialog() : Dialog(IDD_TEST, nullptr) {}
    Window missing;

protected:
    // IDC_MISSING is not in the IDD_TEST template, so the binding fails and DoModal must return
    // -1.
    void DoDataExchange(DataExchange& dx) override { BindControl(dx, IDC_MISSING, missing); }
};

TEST(Dialog, ModalRunEndsWithMinusOneWhenItCannotStart) {
    FailingBindDialog failingBind;
    EXPECT_EQ(-1, failingBind.DoModal()) << "binding a control that is not in the template";

    // No template has id 4242, so the dialog cannot be created at all.
    Dialog noTemplate(4242, nullptr);
    EXPECT_EQ(-1, noTemplate.DoModal()) << "a template that does not exist";
}

TEST(Dialog, ModelessDialogLivesAsLongAsItsObject) {
    HWND window = nullptr;
    {
        TestDialog dialog;
        ASSERT_TRUE(dialog.Create());
        window = dialog.Handle();
        EXPECT_TRUE(IsWindowVisible(window)) << "the template is visible from creation";
        // Let the posted script run: it starts the worker, whose hand-back ends the dialog.
        MSG msg;
        // The loop ends when the window is gone or WM_QUIT arrives; IsDialogMessageA gives keys
        // the same dialog handling as a modal loop.
        while (IsWindow(window) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!IsDialogMessageA(window, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        EXPECT_EQ(1, dialog.passingButton.clicks);
        EXPECT_EQ(42, dialog.workerGotBack);
        // The worker writes into the dialog object and posts to its window, so it must end before
        // the object goes out of scope.
        WaitForSingleObject(dialog.worker.Get(), 5000);
    }
    EXPECT_FALSE(IsWindow(window));

    HWND stillOpen = nullptr;
    {
        // Left open on purpose: the destructor alone must destroy the window.
        Dialog dialog(IDD_TEST, nullptr);
        ASSERT_TRUE(dialog.Create());
        stillOpen = dialog.Handle();
    }
    EXPECT_FALSE(IsWindow(stillOpen)) << "the object's end did not destroy its open window";
}

}  // namespace
