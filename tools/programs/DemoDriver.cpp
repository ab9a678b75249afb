// The demo's hands and eyes under Wine:
//   demo_driver install <setup.exe> <pictures folder>        setup run with the default answers
//   demo_driver uninstall <uninstaller> <pictures folder>    the installed uninstaller, Proceed
//   demo_driver report                                       what an installation left behind
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Handles.h"
#include "InstallManifest.h"
#include "InstallPaths.h"
#include "InstallationRecord.h"
#include "RegistryStore.h"
#include "SetupWalk.h"
#include "ShellFolders.h"
#include "UninstallWalk.h"
#include "WindowPicture.h"

namespace {

std::string FolderOf(const std::string& path) {
    // The trailing backslash is kept: C:\\Dist\\setup.exe gives C:\\Dist\\; a path with no
    // backslash gives an empty string, because npos + 1 wraps around to 0.
    return path.substr(0, path.find_last_of('\\') + 1);
}

void PrintMessages(const std::vector<std::string>& messages) {
    for (const std::string& text : messages) std::printf("  message: %s\n", text.c_str());
}

// Starts setup in its own folder and walks it with the default answers, except that every picture
// is taken; returns 0 only when setup ended and the walk never got stuck.
int Install(const std::string& setup, const std::string& pictures) {
    // The picture folder is set before the run, so the walk has somewhere to save its pictures.
    SetPictureFolder(pictures);
    ProgramRun run;
    if (!run.Start(setup, FolderOf(setup))) {
        std::printf("%s\n", run.error().c_str());
        return 1;
    }
    SetupAnswers answers;
    answers.pictures = PictureChoice::All();
    const SetupWalkResult result = WalkThroughSetup(run, answers);
    std::printf("setup: English, folder \"%s\", Yes to desktop shortcuts\n", result.installFolder.c_str());
    PrintMessages(result.messages);
    if (!result.stuck.empty()) std::printf("  the walk-through stopped: %s\n", result.stuck.c_str());
    if (result.ended) std::printf("  setup ended with exit code %lu\n", result.exitCode);
    return result.ended && result.stuck.empty() ? 0 : 1;
}

int Uninstall(const std::string& uninstaller, const std::string& pictures) {
    SetPictureFolder(pictures);
    // The uninstaller's file is checked before starting, so a missing file is reported plainly
    // rather than as a start error.
    if (!PathExists(uninstaller)) {
        std::printf("no uninstaller at %s\n", uninstaller.c_str());
        return 1;
    }
    ProgramRun run;
    if (!run.Start(uninstaller, FolderOf(uninstaller))) {
        std::printf("%s\n", run.error().c_str());
        return 1;
    }
    UninstallAnswers answers;
    // All is chosen, so every recorded edition is removed in one run.
    answers.choice = "All";
    answers.pictures = PictureChoice::All();
    const UninstallWalkResult result = WalkThroughUninstall(run, answers);
    // The label is printed only when the walk reported one.
    if (!result.label.empty()) std::printf("uninstall: \"%s\", Proceed\n", result.label.c_str());
    PrintMessages(result.messages);
    if (!result.stuck.empty()) std::printf("  the walk-through stopped: %s\n", result.stuck.c_str());
    if (result.ended) std::printf("  the uninstaller ended with exit code %lu\n", result.exitCode);
    return result.ended && result.stuck.empty() ? 0 : 1;
}

void ReportRecord() {
    std::printf("Installation record HKEY_CLASSES_ROOT\\%s:\n", InstallationRecord::kKey);
    for (const char* name : {InstallationRecord::kFilePath, InstallationRecord::kLanguage, InstallationRecord::kLngFile}) {
        // value starts as "(no key)", which is printed if the read does not overwrite it; a value
        // read back as empty prints as "(empty)".
        std::string value = "(no key)";
        RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, name, value);
        std::printf("  %-8s = %s\n", name, value.empty() ? "(empty)" : value.c_str());
    }
}

void ReportFolder(const std::string& folder, const char* what) {
    std::vector<std::string> ours;
    // Only files named in the manifest are looked for, so other files in the folder are never
    // reported.
    for (const char* name : InstallManifest::kFiles)
        if (PathExists(folder + "\\" + name)) ours.push_back(name);
    std::printf("  %s (%s): ", folder.c_str(), what);
    if (ours.empty()) std::printf("none of the product's files");
    for (size_t i = 0; i < ours.size(); ++i) std::printf("%s%s", i ? ", " : "", ours[i].c_str());
    std::printf("\n");
}

void ReportFiles() {
    std::printf("Installed files:\n");
    std::string installFolder;
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kFilePath,
                              installFolder);
    // A recorded folder that no longer exists is reported with its path; an empty record is
    // reported without one.
    if (!installFolder.empty() && PathExists(installFolder))
        ReportFolder(installFolder, "installation folder");
    else
        std::printf("  no installation folder%s%s\n", installFolder.empty() ? "" : " at ", installFolder.c_str());
    char windows[MAX_PATH], system[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    // The Windows and System folders are checked too, for product files placed there.
    ReportFolder(windows, "Windows folder");
    ReportFolder(system, "System folder");
}

// Loads the link file through IPersistFile and asks for its target path; any failed step gives
// "(unreadable)". COM must already be initialized by the caller.
std::string ShortcutTarget(const std::string& link) {
    ComPtr<IShellLinkA> shellLink;
    ComPtr<IPersistFile> file;
    wchar_t wide[MAX_PATH];
    char target[MAX_PATH] = {};
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, shellLink.PutVoid())) ||
        FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid())) ||
        !MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH) || FAILED(file->Load(wide, STGM_READ)) ||
        FAILED(shellLink->GetPath(target, MAX_PATH, nullptr, 0)))
        return "(unreadable)";
    return target;
}

void ReportShortcuts() {
    std::printf("Shortcuts:\n");
    const std::string desktop = ShellFolders::Read(ShellFolders::kDesktop);
    const std::string startMenu = ShellFolders::Read(ShellFolders::kStartMenu);
    // Four folders are searched: the user's Desktop, the all-users Desktop, and the Mendara group
    // under both Programs and the Start menu.
    const std::string folders[] = {
        desktop,
        AllUsersDesktop(desktop),
        ShellFolders::Read(ShellFolders::kPrograms) + "\\Mendara",
        startMenu + "\\Mendara",
    };
    // One COM scope covers every ShortcutTarget call in the loop.
    ComInitScope com;
    int found = 0;
    for (const std::string& folder : folders) {
        WIN32_FIND_DATAA entry;
        FindHandle search(FindFirstFileA((folder + "\\*.lnk").c_str(), &entry));
        // A folder whose search does not open, whether because it is missing or has no .lnk files,
        // is skipped.
        if (!search) continue;
        do {
            const std::string link = folder + "\\" + entry.cFileName;
            std::printf("  %s -> %s\n", link.c_str(), ShortcutTarget(link).c_str());
            ++found;
        } while (FindNextFileA(search.Get(), &entry));
    }
    // "none" is printed only when no folder held any shortcut.
    if (!found) std::printf("  none\n");
}

}  // namespace

int main(int argc, char** argv) {
    // With no arguments mode is empty, which falls through to the usage message and exit code 2.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "install" && argc == 4) return Install(argv[2], argv[3]);
    if (mode == "uninstall" && argc == 4) return Uninstall(argv[2], argv[3]);
    // report takes no further arguments and does not check how many were given.
    if (mode == "report") {
        ReportRecord();
        ReportFiles();
        ReportShortcuts();
        return 0;
    }
    std::fprintf(stderr, "usage: demo_driver install <setup.exe> <pictures> | uninstall <uninstaller> <pictures> | report\n");
    return 2;
}
