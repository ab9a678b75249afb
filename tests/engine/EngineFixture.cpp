/*
 * Implements the helpers that the engine tests share: what fixture files hold, the Windows and
 * System folder paths, removal of what setup may leave outside the installation folder, reading
 * shortcuts back, and placing the test host. SetupLeftovers::Remove and MakeAllUsersDesktop share
 * the file-scope flag madeDocumentsAndSettings. MakeAllUsersDesktop sets the flag only when the
 * desktop's drive has no Documents and Settings folder yet. Remove deletes that whole folder only
 * when the flag is set, and then clears it. ReadShellLink opens a shortcut through COM under its
 * own ComInitScope, and leaves loaded false on any failure.
 */
#include "EngineFixture.h"

#include <shlobj.h>

#include <algorithm>

#include "BuildTree.h"
#include "FilledPath.h"
#include "Handles.h"
#include "InstallManifest.h"
#include "InstallPaths.h"
#include "ShellFolders.h"

namespace {

// Set when a test made "Documents and Settings", which a prefix does not have.
bool madeDocumentsAndSettings = false;

}  // namespace

// An entry named a.dat gets fixture a.dat, so a copy can be traced back to its entry.
std::string FixtureContent(const std::string& entry) {
    return "fixture " + entry;
}

// Entries are matched against leaveOut by exact, case-sensitive comparison. An empty leaveOut
// writes every entry.
void WriteDistribution(const std::string& folder, const std::vector<std::string>& leaveOut) {
    for (const char* entry : InstallManifest::kFiles)
        if (std::find(leaveOut.begin(), leaveOut.end(), entry) == leaveOut.end())
            WriteTextFile(JoinPath(folder, entry), FixtureContent(entry));
}

std::string WindowsFolder() {
    return FilledPath(&GetWindowsDirectoryA);
}

std::string SystemFolder() {
    return FilledPath(&GetSystemDirectoryA);
}

void SetupLeftovers::Remove() {
    // RemoveTree is used for single files as well as folders.
    for (const char* name : {"step1.BMP", "step1a.bmp", "step2.bmp", "UninstallMNRaid5.exe"})
        RemoveTree(WindowsFolder() + "\\" + name);
    RemoveTree(SystemFolder() + "\\unfixwmi.bat");
    const std::string desktop = ShellFolders::Read(ShellFolders::kDesktop);
    const std::string startMenu = ShellFolders::Read(ShellFolders::kStartMenu);
    for (const char* link : {"Mendara RAID5.lnk", "Mendara RAID5 De-Stripper.lnk"}) RemoveTree(desktop + "\\" + link);
    // The Mendara folder is removed from three places: the Programs folder that the shell folders
    // give, Programs under the Start menu, and the top of the Start menu.
    RemoveTree(ShellFolders::Read(ShellFolders::kPrograms) + "\\Mendara");
    RemoveTree(startMenu + "\\Programs\\Mendara");
    RemoveTree(startMenu + "\\Mendara");
    // The drive letter is the desktop's first character, the same one that MakeAllUsersDesktop
    // checked.
    if (madeDocumentsAndSettings) RemoveTree(desktop.substr(0, 1) + ":\\Documents and Settings");
    // The flag is cleared every time, so the destructor's Remove after the constructor's deletes
    // nothing extra.
    madeDocumentsAndSettings = false;
}

std::string SetupLeftovers::MakeAllUsersDesktop() {
    const std::string desktop = ShellFolders::Read(ShellFolders::kDesktop);
    const std::string top = desktop.substr(0, 1) + ":\\Documents and Settings";
    // The check comes before MakeFolders, so a Documents and Settings folder that already existed
    // is never deleted by Remove.
    if (!Exists(top)) madeDocumentsAndSettings = true;
    const std::string folder = AllUsersDesktop(desktop);
    MakeFolders(folder);
    return folder;
}

ShellLink ReadShellLink(const std::string& path) {
    ShellLink result;
    ComInitScope com;
    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    wchar_t widePath[MAX_PATH];
    // Any failing step, from creating the link object to loading the file, returns the default
    // with loaded false. IPersistFile::Load takes a wide path, hence the conversion.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.PutVoid())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid())) ||
        !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH) || FAILED(file->Load(widePath, STGM_READ)))
        return result;
    char text[MAX_PATH] = {};
    // SLGP_RAWPATH gives the target as stored, without expanding environment strings.
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    result.target = text;
    // The buffer is cleared before each getter, so a getter that writes nothing leaves an empty
    // field rather than the previous one.
    text[0] = '\0';
    link->GetWorkingDirectory(text, MAX_PATH);
    result.workingFolder = text;
    text[0] = '\0';
    link->GetDescription(text, MAX_PATH);
    result.description = text;
    // loaded reflects only that the file loaded; the getters' own results are not checked.
    result.loaded = true;
    return result;
}

std::string PlaceHost(const std::string& folder, const std::string& library) {
    const std::string host = folder + "\\engine_host.exe";
    // FALSE lets the copy overwrite an earlier host. Copy failures are not reported, and the path
    // is returned regardless.
    CopyFileA(BuildPath("tests/engine/engine_host.exe").c_str(), host.c_str(), FALSE);
    // Whatever the library's name in the build, it is placed as ParseMSGRW5.dll, the name the
    // host's catalogue loads.
    if (!library.empty()) CopyFileA(library.c_str(), (folder + "\\ParseMSGRW5.dll").c_str(), FALSE);
    return host;
}

std::string TestLibrary(const std::string& name) {
    return BuildPath("tests/engine/" + name + ".dll");
}
