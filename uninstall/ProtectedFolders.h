// The folders that a removal must never empty: drive and share roots, the system's folders, the
// program-files folders, the user's profile and the shell folders, and every folder above one of
// them. Recursive deletion of such a folder, recorded by mistake or by a damaged record, would
// wipe the machine, so an installation folder is judged before anything of it is deleted.
//
// The pure part compares normalised paths; MachineProtectedFolders gathers this machine's list.
#pragma once

#include <string>
#include <vector>

enum class FolderVerdict : int {
    Allowed = 0,
    NotAFullPath,      // relative, drive-relative, a device path, or not a valid path at all
    DriveOrShareRoot,  // C:\ or \\server\share
    ProtectedFolder    // one of the protected folders, or a folder that contains one
};

// The comparable form of a folder path: backslashes only, "." and ".." resolved, repeated and
// trailing separators dropped (a drive root keeps its own: "c:\"), trailing dots and blanks of
// each name dropped as Windows drops them, lower case. Empty when the path is not an absolute
// local path ("X:\...") or UNC path ("\\server\share..."), or holds characters no name may hold.
std::string NormaliseFolder(const std::string& path);

// On normalised paths.
bool IsRootFolder(const std::string& folder);
bool IsSameOrAncestor(const std::string& folder, const std::string& other);

// The verdict on a normalised folder against normalised protected folders.
FolderVerdict JudgeFolder(const std::string& folder, const std::vector<std::string>& protectedFolders);

// This machine's protected folders, normalised, each also in its long and its short (8.3) form.
std::vector<std::string> MachineProtectedFolders();

// The verdict on a folder as recorded: it is judged as written and in its long form, so that a
// short name such as C:\PROGRA~1 is no way around the list.
FolderVerdict JudgeInstallationFolder(const std::string& folder, const std::vector<std::string>& protectedFolders);
