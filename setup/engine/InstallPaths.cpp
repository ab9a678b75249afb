/*
 * Forms the backslash-joined paths the engine uses and wraps the few Win32 file calls it makes on
 * them.
 */
#include "InstallPaths.h"

#include <windows.h>

namespace {

bool EndsWithBackslash(const std::string& folder) {
    return !folder.empty() && folder.back() == '\\';
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    return EndsWithBackslash(folder) ? folder + name : folder + "\\" + name;
}

std::string WithTrailingBackslash(const std::string& folder) {
    return EndsWithBackslash(folder) ? folder : folder + "\\";
}

std::string SourcePath(const std::string& sourceFolder, const std::string& entry) {
    return sourceFolder + "\\" + entry;
}

std::string AllUsersDesktop(const std::string& desktop) {
    if (desktop.empty()) return {};
    // Only the first character is kept, as the drive letter: "E:\Some\Desktop" gives "E:\Documents
    // and Settings\All Users\Desktop".
    return desktop.substr(0, 1) + ":\\Documents and Settings\\All Users\\Desktop";
}

bool PathExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void EnsureFolder(const std::string& folder) {
    // CreateDirectoryA's result is dropped.
    if (!PathExists(folder)) CreateDirectoryA(folder.c_str(), nullptr);
}

bool CopyReplacing(const std::string& from, const std::string& to) {
    // CopyFileA will not replace a read-only or hidden target, so its attributes are reset first.
    // FALSE lets an existing file be overwritten.
    if (PathExists(to)) SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE;
}
