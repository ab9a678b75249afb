#include "SetupApp.h"

#include <new>
#include <string>

#include "InstallFolderDialog.h"
#include "InstallProgressDialog.h"
#include "InstallationRecord.h"
#include "LanguageDialog.h"
#include "RegistryStore.h"
#include "SetupEnd.h"
#include "SetupState.h"
#include "SplashDialog.h"
#include "WorkerThread.h"

namespace {
const DWORD kSplashMs = 3000;
}

void PrepareRecord() {
    char temp[255] = {};
    GetTempPathA(sizeof temp, temp);
    RegistryStore::WriteString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kFilePath,
                               std::string(temp) + "mnsetupdir\\FendraEnglish.dat");
    RegistryStore::WriteString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage,
                               "English");
}

unsigned __stdcall PreparationThread(void*) {
    PrepareRecord();
    SplashDialog* splash = new (std::nothrow) SplashDialog;
    Sleep(kSplashMs);
    delete splash;
    // Only now: the language dialog must never show while the splash is on the screen.
    setupState.stage = Go;
    return 0;
}

BOOL SetupApp::InitInstance() {
    UniqueHandle preparation = StartWorkerThread(&PreparationThread, this);
    if (preparation) {
        // The splash's three seconds; a thread that ended without handing over does not hold the run.
        while (setupState.stage == Waiting && ThreadIsRunning(preparation)) {
        }
    } else {
        // Without the thread there is no splash, but the record still gets its start values.
        PrepareRecord();
    }

    LanguageDialog languageDialog;
    // A dialog that cannot be shown ends the run: nobody would end a loop waiting for it.
    if (languageDialog.DoModal() == -1) EndSetup();

    setupState.stage = Waiting;
    InstallFolderDialog folderDialog;
    if (folderDialog.DoModal() == -1) EndSetup();

    if (setupState.stage == Go) {
        InstallProgressDialog progressDialog;
        progressDialog.DoModal();
    }
    return TRUE;
}
