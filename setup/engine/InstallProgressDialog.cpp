#include "InstallProgressDialog.h"

#include <windows.h>

#include "EngineState.h"
#include "InstallWorker.h"
#include "LanguageBitmapPath.h"
#include "MessageCatalog.h"
#include "ResourceIds.h"
#include "SetupState.h"
#include "WorkerThread.h"

namespace {

const int kGroupText = 2;
const int kLabelText = 3;
const int kHiddenNoteText = 86;

}  // namespace

InstallProgressDialog::InstallProgressDialog(HWND parent) : Dialog(IDD_PROGRESS, parent) {}

InstallProgressDialog::~InstallProgressDialog() {
    StopWorker();
}

void InstallProgressDialog::DoDataExchange(DataExchange& exchange) {
    BindControl(exchange, IDC_PROGRESS_BANNER, banner_);
    BindControl(exchange, IDC_PROGRESS_BAR, progressBar_);
}

BOOL InstallProgressDialog::OnInitDialog() {
    if (!Dialog::OnInitDialog()) return FALSE;
    icon_ = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APPLICATION_ICON));
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));

    SetDlgItemTextA(Handle(), IDC_PROGRESS_GROUP, MessageCatalog::FetchOrEnd(kGroupText, Handle()));
    SetDlgItemTextA(Handle(), IDC_PROGRESS_LABEL, MessageCatalog::FetchOrEnd(kLabelText, Handle()));
    SetDlgItemTextA(Handle(), IDC_PROGRESS_HIDDEN_NOTE, MessageCatalog::FetchOrEnd(kHiddenNoteText, Handle()));
    ShowLanguagePicture();

    engineState.installThread = StartWorkerThread(&InstallWorker, this);
    return TRUE;
}

// The language's common-screen picture replaces the banner; without one the banner stays.
void InstallProgressDialog::ShowLanguagePicture() {
    char path[MAX_PATH];
    LanguageBitmapPath("Common", path);
    languagePicture_.Reset(
        static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    if (!languagePicture_) return;
    HGDIOBJ banner = reinterpret_cast<HGDIOBJ>(SendMessageA(banner_.Handle(), STM_SETIMAGE, IMAGE_BITMAP,
                                                            reinterpret_cast<LPARAM>(languagePicture_.Get())));
    // The control gives the banner back to us; nothing else holds it.
    if (banner) DeleteObject(banner);
}

void InstallProgressDialog::OnOK() {
    StopWorker();
    Dialog::OnOK();
}

void InstallProgressDialog::OnCancel() {
    StopWorker();
    Dialog::OnCancel();
}

bool InstallProgressDialog::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        if (IsIconic(Handle())) {
            PaintMinimised(icon_);
            result = 0;
            return true;
        }
        EndSetupIfFinished();
        return false;  // the standard painting
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(icon_);
        return true;
    case WM_CLOSE:
        // The close box, the system menu's Close and Alt+F4 do nothing while setup installs.
        result = 0;
        return true;
    default:
        return false;
    }
}

void InstallProgressDialog::EndSetupIfFinished() {
    if (setupState.stage == Finished && engineState.installThread) {
        // The worker's last step is this repaint request; it may already have ended.
        if (ThreadIsRunning(engineState.installThread)) TerminateThread(engineState.installThread.Get(), 0);
        UniqueHandle self(OpenProcess(PROCESS_TERMINATE, FALSE, GetCurrentProcessId()));
        if (self) TerminateProcess(self.Get(), 0);
    }
    // Go only from another stage: the worker's Finished, stored after our read, must not be lost.
    int seen = setupState.stage;
    if (seen != Finished) setupState.stage.compare_exchange_strong(seen, Go);
}

// Waits for the worker to stop between two files. Its synchronous messages to this dialog are
// served meanwhile, so that it cannot stay blocked in one.
void InstallProgressDialog::StopWorker() {
    if (!ThreadIsRunning(engineState.installThread)) return;
    engineState.stopRequested = true;
    if (Handle()) ShowWindow(Handle(), SW_HIDE);
    WaitServingSentMessages(engineState.installThread);
}
