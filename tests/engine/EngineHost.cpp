// Runs one step of setup's engine in a process of its own, as setup runs it, so that a test can
// watch what ends the process, shows a message box or needs a window:
//   engine_host catalog <record language>
//       opens the message catalogue (ParseMSGRW5.dll beside this program); exit code messageBase
//   engine_host install <installation folder> <language> [progress log]
//       opens the catalogue with the installation record's "Language" and runs the progress
//       dialog, which runs the installation from the current folder; every position that the
//       worker gives the bar is appended to the log, one number a line
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "Application.h"
#include "Handles.h"
#include "InstallProgressDialog.h"
#include "InstallationRecord.h"
#include "MessageCatalog.h"
#include "RegistryStore.h"
#include "SetupState.h"

namespace {

FileHandle progressLog;

// Sees the messages sent to this thread's windows, the worker's included.
LRESULT CALLBACK LogProgress(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == PBM_SETPOS) {
        char line[16];
        const int length = snprintf(line, sizeof line, "%d\n", static_cast<int>(sent->wParam));
        DWORD written = 0;
        WriteFile(progressLog.Get(), line, length, &written, nullptr);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class EngineHost : public Application {
public:
    BOOL InitInstance() override {
        if (__argc >= 3 && strcmp(__argv[1], "catalog") == 0) {
            MessageCatalog::Open(__argv[2], nullptr);
            ExitProcess(setupState.messageBase);
        }
        if (__argc >= 4 && strcmp(__argv[1], "install") == 0) {
            if (__argc >= 5) StartProgressLog(__argv[4]);
            setupState.installFolder = __argv[2];
            setupState.languageName = __argv[3];
            std::string recordLanguage;
            RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey,
                                      InstallationRecord::kLanguage, recordLanguage);
            MessageCatalog::Open(recordLanguage, nullptr);
            setupState.stage = Go;
            InstallProgressDialog dialog;
            dialog.DoModal();
            return TRUE;
        }
        MessageBoxA(nullptr, "usage: engine_host catalog|install ...", "engine_host", MB_OK);
        return FALSE;
    }

private:
    static void StartProgressLog(const char* path) {
        progressLog.Reset(CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (progressLog) SetWindowsHookExA(WH_CALLWNDPROC, &LogProgress, nullptr, GetCurrentThreadId());
    }
};

EngineHost theHost;

}  // namespace
