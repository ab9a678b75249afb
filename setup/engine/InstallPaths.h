// The paths the engine forms, as plain functions, and the few file steps it takes on them.
#pragma once

#include <string>

// folder and name with one backslash between them: none is added when the folder already ends
// with one (a drive root such as D:\).
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder with a trailing backslash, added only when it has none.
std::string WithTrailingBackslash(const std::string& folder);

// A source file: the backslash is always inserted, so a distribution at a drive root gives
// two in a row (D:\\MNraid5.exe), which the file system accepts.
std::string SourcePath(const std::string& sourceFolder, const std::string& entry);

// The all-users desktop on the drive of the given desktop folder; empty when the desktop is unknown.
std::string AllUsersDesktop(const std::string& desktop);

// True when a file or folder of that path exists.
bool PathExists(const std::string& path);

// Creates the folder (its last component only) unless something of that path exists.
void EnsureFolder(const std::string& folder);

// Copies over an existing file even when that one is read-only, hidden or system; false when
// the copy failed.
bool CopyReplacing(const std::string& from, const std::string& to);
