// The last dialog of setup: it starts the installation worker, shows its progress and ends
// setup when the worker has finished. Template 102.
#pragma once

#include "Dialog.h"
#include "Handles.h"

class InstallProgressDialog : public Dialog {
public:
    explicit InstallProgressDialog(HWND parent = nullptr);
    // A worker that still runs is stopped first: it uses this dialog and process-wide strings.
    ~InstallProgressDialog() override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    BOOL OnInitDialog() override;
    // Enter and Escape end setup; a running worker is stopped before the dialog goes.
    void OnOK() override;
    void OnCancel() override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ShowLanguagePicture();
    void EndSetupIfFinished();
    void StopWorker();

    Window banner_;
    Window progressBar_;
    BitmapHandle languagePicture_;
    HICON icon_ = nullptr;  // the application's icon; shared, so never destroyed
};
