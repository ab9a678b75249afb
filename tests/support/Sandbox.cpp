/*
 * Returns an empty string when the Wine prefix is sandboxed, otherwise the first problem found. It
 * checks for drive Z, then the shell's user folders, then the folders under USERPROFILE, each
 * through IsLink.
 */
#include "Sandbox.h"

#include <windows.h>
#include <shlobj.h>

#include "ShellFolders.h"

namespace {

// FindFirstFileA reports a Unix symlink to a folder as a reparse point, as Windows does a junction.
bool IsLink(const std::string& folder) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(folder.c_str(), &data);
    // A folder that cannot be found does not count as a link.
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace

std::string SandboxProblem() {
    // Bit 0 of the mask is drive A, so 'Z' - 'A' = 25 selects drive Z.
    if (GetLogicalDrives() & (1u << ('Z' - 'A'))) return "drive Z: is mapped (the whole Unix file system)";
    const char* const userFolders[] = {"Desktop", "Personal", "My Music", "My Pictures", "My Video", "AppData"};
    for (const char* name : userFolders) {
        const std::string folder = ShellFolders::Read(name);
        if (!folder.empty() && IsLink(folder)) return "the user folder " + folder + " is a link out of the prefix";
    }
    char profile[MAX_PATH];
    if (GetEnvironmentVariableA("USERPROFILE", profile, MAX_PATH) == 0) return "USERPROFILE is not set";
    const char* const profileFolders[] = {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos"};
    for (const char* name : profileFolders) {
        std::string folder = std::string(profile) + "\\" + name;
        if (IsLink(folder)) return "the user folder " + folder + " is a link out of the prefix";
    }
    return {};
}
