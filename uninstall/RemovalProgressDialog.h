// The wait window of the removal: an empty line and an empty bar while the worker removes the
// chosen editions. It cannot be closed while the worker runs (Enter, Esc and the close box do
// nothing then), and closes itself when the worker hands back.
#pragma once

#include "Dialog.h"
#include "WorkerThread.h"

class RemovalProgressDialog : public Dialog {
public:
    // The worker is started when the window opens, with the window (as Window*) as its parameter.
    explicit RemovalProgressDialog(HWND parent, WorkerProc worker);
    // Waits for the worker, so that what it handed back is complete when the caller reads it.
    ~RemovalProgressDialog() override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    Window progressBar_;
    WorkerProc worker_;
    UniqueHandle workerThread_;
};
