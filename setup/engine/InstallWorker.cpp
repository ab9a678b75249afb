/*
 * Runs the installation on the worker thread through an Installation object that holds only the
 * progress dialog's handle. Run reads the current folder as the source, copies each manifest entry
 * to its destinations while moving the bar, then writes the shortcuts, records the folder and
 * language, and sets stage Finished. The stop flag and the source and target paths live in
 * engineState. The install folder, stage and language live in setupState. The repaint at the end
 * must come last: the dialog's paint handler sees Finished and ends the process.
 */
#include "InstallWorker.h"

#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <string.h>

#include "EngineState.h"
#include "FilledPath.h"
#include "InstallManifest.h"
#include "InstallPaths.h"
#include "InstallProgressDialog.h"
#include "InstallationRecord.h"
#include "MessageCatalog.h"
#include "RegistryStore.h"
#include "ResourceIds.h"
#include "SetupEnd.h"
#include "SetupState.h"
#include "ShortcutWriter.h"

using InstallManifest::Destination;

namespace {

const char kNotCompleted[] = "Installation Not Completed Successfully";
const int kSuccessCaption = 4;
const int kOverwriteQuestion = 8;
const int kIncompleteMessage = 9;
// The pause after each counted file and before the final bar update.
const DWORD kPauseMs = 100;
// GetCurrentDirectoryA's buffer: a longer current folder is not read at all.
const DWORD kSourceFolderSize = 255;

// Set by the dialog's StopWorker and polled between files and before each closing step.
bool StopRequested() {
    return engineState.stopRequested;
}

class Installation {
public:
    explicit Installation(HWND dialog)
        : dialog_(dialog),
          windowsFolder_(FilledPath(&GetWindowsDirectoryA)),
          systemFolder_(FilledPath(&GetSystemDirectoryA)) {}

    void Run() {
        RefuseWindows9x();
        int handled = 0;
        // Without its current folder setup looks for its files nowhere else: nothing is copied.
        if (ReadSourceFolder()) {
            EnsureFolder(setupState.installFolder);
            AskBeforeOverwriting();
            handled = CopyFiles();
        }
        // A stop ends the thread without a message, record or Finished stage.
        if (StopRequested()) return;
        Sleep(kPauseMs);
        // All 25 entries handled gives 100. A copy that stopped at entry 10 gives 40.
        ShowProgress(ProgressPercent(handled));

        // A copy that failed makes the installation incomplete, even though every entry was handled.
        if (handled == InstallManifest::kCount && !copyFailed_) {
            SetDlgItemTextA(dialog_, IDC_PROGRESS_GROUP, MessageCatalog::FetchOrEnd(kSuccessCaption, nullptr));
            FinishInstallation();
        } else {
            SetDlgItemTextA(dialog_, IDC_PROGRESS_GROUP, kNotCompleted);
            MessageBoxA(nullptr, MessageCatalog::FetchOrEnd(kIncompleteMessage, nullptr), kSetupCaption,
                        MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
            setupState.stage = Go;
        }
        if (StopRequested()) return;

        // Also reached after an incomplete copy, so the folder and language are recorded either
        // way.
        RecordInstallation();
        setupState.stage = Finished;
        // The dialog's WM_PAINT handler reacts to Finished, so this request is the worker's last
        // effective step.
        InvalidateRect(dialog_, nullptr, TRUE);
    }

private:
    static void RefuseWindows9x() {
        OSVERSIONINFOA version{};
        version.dwOSVersionInfoSize = sizeof version;
        // Windows 9x reports platform 1 (VER_PLATFORM_WIN32_WINDOWS). NT reports 2, which has that
        // bit clear.
        if (GetVersionExA(&version) && (version.dwPlatformId & 1))
            EndSetupWithError(nullptr, "Mendara for RAID 5 can be installed only on NT/2k/XP/2K3 systems");
    }

    static bool ReadSourceFolder() {
        char folder[kSourceFolderSize];
        DWORD length = GetCurrentDirectoryA(kSourceFolderSize, folder);
        // A length of 0 is a failure. A length at or above the buffer size is the size needed, and
        // the buffer was not filled.
        if (length == 0 || length >= kSourceFolderSize) return false;
        engineState.sourceFolder.assign(folder, length);
        return true;
    }

    static void AskBeforeOverwriting() {
        // An earlier installation is recognised by the main program in the chosen folder. Any
        // answer but OK ends setup.
        if (!PathExists(JoinPath(setupState.installFolder, InstallManifest::kFiles[InstallManifest::kProgram])))
            return;
        const int answer = MessageBoxA(nullptr, MessageCatalog::FetchOrEnd(kOverwriteQuestion, nullptr), kSetupCaption,
                                       MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL);
        if (answer != IDOK) EndSetup();
    }

    // The number of entries handled: all of them, or the index of the first whose source is
    // missing, or of the one before which the user ended setup.
    int CopyFiles() {
        for (int i = 0; i < InstallManifest::kCount; ++i) {
            // Returning i counts only the entries before it as handled, which makes the result
            // incomplete.
            if (StopRequested()) return i;
            const char* entry = InstallManifest::kFiles[i];
            engineState.sourcePath = SourcePath(engineState.sourceFolder, entry);
            // The uninstaller has no existence check and no step of the bar; its shortcut
            // follows a successful copy.
            if (strcmp(entry, InstallManifest::kUninstaller) == 0) {
                if (CopyToDestinations(i, entry)) WriteUninstallShortcut(windowsFolder_);
                continue;
            }
            // A missing source stops the whole copy. If entry 7 is missing, CopyFiles returns 7
            // and the bar shows 28.
            if (!PathExists(engineState.sourcePath)) return i;
            CopyToDestinations(i, entry);
            Sleep(kPauseMs);
            // Entry 24 shows 96. Run's final call with 25 brings the bar to 100.
            ShowProgress(ProgressPercent(i));
        }
        return InstallManifest::kCount;
    }

    // Copies the current source file to every destination of the entry; false if a copy failed.
    bool CopyToDestinations(int index, const char* entry) {
        bool copied = true;
        for (Destination destination : InstallManifest::CopyDestinations(index)) {
            engineState.targetPath = JoinPath(FolderOf(destination), entry);
            // A read-only, hidden or system copy in the installation folder is replaced.
            const bool done = destination == Destination::InstallFolder
                                  ? CopyReplacing(engineState.sourcePath, engineState.targetPath)
                                  : CopyFileA(engineState.sourcePath.c_str(), engineState.targetPath.c_str(), FALSE);
            // A failure does not skip the remaining destinations.
            if (!done) copied = false;
        }
        if (!copied) copyFailed_ = true;
        return copied;
    }

    const std::string& FolderOf(Destination destination) const {
        switch (destination) {
        case Destination::WindowsFolder: return windowsFolder_;
        case Destination::SystemFolder: return systemFolder_;
        case Destination::InstallFolder: break;
        }
        // Read from setupState on every call, so a folder changed before the copy is followed.
        return setupState.installFolder;
    }

    void ShowProgress(int percent) const {
        SendDlgItemMessageA(dialog_, IDC_PROGRESS_BAR, PBM_SETPOS, percent, 0);
        SetDlgItemTextA(dialog_, IDC_PROGRESS_PERCENT, PercentText(percent).c_str());
    }

    static void RecordInstallation() {
        using namespace InstallationRecord;
        RegistryStore::WriteString(kRoot, kKey, kFilePath, setupState.installFolder);
        // Changed in place: a name such as English becomes EnglishW.dat, the form of entries 19 to
        // 22.
        setupState.languageName += "W.dat";
        RegistryStore::WriteString(kRoot, kKey, kLngFile, setupState.languageName);
    }

    HWND dialog_;
    const std::string windowsFolder_;
    const std::string systemFolder_;
    bool copyFailed_ = false;
};

}  // namespace

unsigned __stdcall InstallWorker(void* progressDialog) {
    Installation(static_cast<InstallProgressDialog*>(progressDialog)->Handle()).Run();
    return 0;
}

int ProgressPercent(int step) {
    // Integer division truncates: step 13 gives 1300 / 25 = 52, and step 24 gives 96.
    return 100 * step / InstallManifest::kCount;
}

std::string PercentText(int percent) {
    char text[16];
    snprintf(text, sizeof text, "%d", percent);
    // 52 becomes "52 %".
    return std::string(text) + " %";
}
