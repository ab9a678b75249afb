#include "ShortcutWriter.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "EngineState.h"
#include "Handles.h"
#include "InstallManifest.h"
#include "InstallPaths.h"
#include "MessageCatalog.h"
#include "SetupEnd.h"
#include "SetupState.h"
#include "ShellFolders.h"

const ProgramShortcut kProgramShortcuts[2] = {
    {"Mendara RAID5 De-Stripper", InstallManifest::kDeStripper},
    {"Mendara RAID5", InstallManifest::kProgram},
};

namespace {

const char kGroup[] = "Mendara";
const int kDesktopQuestion = 10;
const int kCompletionNotice = 5;

// Writes one program shortcut on the desktop, copies it into the Start menu and moves it to the
// all-users desktop where there is one. Returns the desktop file that now holds it, or empty.
std::string PlaceProgramShortcut(const ProgramShortcut& shortcut) {
    const std::string desktop = ShellFolders::Read(ShellFolders::kDesktop);
    // An unknown desktop would put the shortcut into the root of the current drive.
    if (desktop.empty()) return {};

    const std::string workingFolder = WithTrailingBackslash(setupState.installFolder);
    const std::string linkName = std::string(shortcut.name) + ".lnk";
    engineState.shortcutFolder = desktop;
    {
        ComInitScope com;
        WriteShortcut(workingFolder + InstallManifest::kFiles[shortcut.entry], linkName, workingFolder, shortcut.name);
    }
    const std::string desktopLink = JoinPath(desktop, linkName);

    const std::string startMenu = ShellFolders::Read(ShellFolders::kStartMenu);
    if (!startMenu.empty()) {
        const std::string group = JoinPath(JoinPath(startMenu, "Programs"), kGroup);
        EnsureFolder(group);
        CopyReplacing(desktopLink, JoinPath(group, linkName));
        // The older group directly below the Start menu gets a copy only where it exists already.
        CopyReplacing(desktopLink, JoinPath(JoinPath(startMenu, kGroup), linkName));
    }

    const std::string allUsers = AllUsersDesktop(desktop);
    const std::string allUsersLink = JoinPath(allUsers, linkName);
    if (PathExists(allUsers) && CopyFileA(desktopLink.c_str(), allUsersLink.c_str(), FALSE)) {
        DeleteFileA(desktopLink.c_str());
        return allUsersLink;
    }
    return PathExists(desktopLink) ? desktopLink : std::string();
}

}  // namespace

void WriteShortcut(const std::string& target, const std::string& linkName, const std::string& workingFolder,
                   const std::string& description) {
    const std::string linkPath = JoinPath(engineState.shortcutFolder, linkName);
    ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.PutVoid())))
        return;
    link->SetPath(target.c_str());
    link->SetWorkingDirectory(workingFolder.c_str());
    link->SetDescription(description.c_str());
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) return;
    wchar_t widePath[MAX_PATH];
    // A path that does not fit is not saved: a cut-off path would name some other file.
    if (MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, widePath, MAX_PATH) == 0) return;
    file->Save(widePath, TRUE);
}

void WriteUninstallShortcut(const std::string& windowsFolder) {
    const std::string programs = ShellFolders::Read(ShellFolders::kPrograms);
    // An unknown Start menu would put the group into the root of the current drive.
    if (programs.empty()) return;
    engineState.shortcutFolder = JoinPath(programs, kGroup);
    EnsureFolder(engineState.shortcutFolder);
    ComInitScope com;
    // It starts in the Windows folder, where the uninstaller lies.
    WriteShortcut(JoinPath(windowsFolder, InstallManifest::kUninstaller), "Uninstall Raid5.lnk", windowsFolder,
                  "Uninstall");
}

void FinishInstallation() {
    const int answer = MessageBoxA(nullptr, MessageCatalog::FetchOrEnd(kDesktopQuestion, nullptr), kSetupCaption,
                                   MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL);
    if (engineState.stopRequested) return;

    std::vector<std::string> desktopLinks;
    for (const ProgramShortcut& shortcut : kProgramShortcuts) {
        std::string link = PlaceProgramShortcut(shortcut);
        if (!link.empty()) desktopLinks.push_back(link);
    }

    MessageBoxA(nullptr, MessageCatalog::FetchOrEnd(kCompletionNotice, nullptr), kSetupCaption,
                MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    if (answer == IDNO)
        for (const std::string& link : desktopLinks) DeleteFileA(link.c_str());
}
