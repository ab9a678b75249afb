#include "RemovalProgressDialog.h"

#include "ResourceIds.h"
#include "UninstallState.h"

RemovalProgressDialog::RemovalProgressDialog(HWND parent, WorkerProc worker)
    : Dialog(IDD_REMOVAL_PROGRESS, parent), worker_(worker) {}

RemovalProgressDialog::~RemovalProgressDialog() {
    if (workerThread_) WaitForSingleObject(workerThread_.Get(), INFINITE);
}

void RemovalProgressDialog::DoDataExchange(DataExchange& exchange) {
    BindControl(exchange, IDC_WAIT_BAR, progressBar_);
}

BOOL RemovalProgressDialog::OnInitDialog() {
    if (!Dialog::OnInitDialog()) return FALSE;
    // The close box would do nothing while the worker runs; show it so.
    EnableMenuItem(GetSystemMenu(Handle(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    workerThread_ = StartWorkerThread(worker_, static_cast<Window*>(this));
    // Without a worker nothing would ever close the window; what was not removed is reported.
    if (!workerThread_) EndDialog(-1);
    return TRUE;
}

// Closing the window while the worker runs would let the program go on, report and end while
// folders are still being deleted.
void RemovalProgressDialog::OnOK() {
    if (!ThreadIsRunning(workerThread_)) Dialog::OnOK();
}

void RemovalProgressDialog::OnCancel() {
    if (!ThreadIsRunning(workerThread_)) Dialog::OnCancel();
}

bool RemovalProgressDialog::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_PAINT) return false;
    { PaintDc paint(Handle()); }
    if (uninstallState.removalDone == 1) Dialog::OnOK();
    result = 0;
    return true;
}
