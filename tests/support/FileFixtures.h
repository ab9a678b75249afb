// Real files, folders and links in the sandboxed prefix for the tests: scratch folders that go
// again at the end, small files written and read back, and directory links as Windows reports a
// junction.
#pragma once

#include <string>
#include <vector>

// The root of every scratch folder the tests make (not the temporary folder: the uninstaller
// refuses to remove anything inside that one).
inline constexpr char kScratchRoot[] = "C:\\MendaraTest";

// The temporary folder, without its trailing backslash.
std::string TempFolderPath();
// The process's current folder.
std::string CurrentFolderPath();

// Keeps the process's current folder: whatever Enter changes it to, the earlier one comes back
// when the scope ends, also after a failed assertion, so that the process is never left inside
// a scratch folder that is about to be deleted. Declare it after that scratch folder.
class CurrentFolderScope {
public:
    CurrentFolderScope() : previous_(CurrentFolderPath()) {}
    ~CurrentFolderScope();
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;
    // Makes the folder the current one; false when it cannot be.
    bool Enter(const std::string& folder);

private:
    std::string previous_;
};

// A folder below kScratchRoot (or the given root), made empty on construction and deleted with
// its tree on destruction.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name, const std::string& root = kScratchRoot);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

private:
    std::string root_;
    std::string path_;
};

// Removes a file or a folder tree, read-only entries included; a directory link in it is removed
// as a link, never entered. True when nothing is left.
bool RemoveTree(const std::string& path);
// Creates the folder and any missing parents.
bool MakeFolders(const std::string& path);
bool WriteTextFile(const std::string& path, const std::string& text = "kept");
// The file's bytes; empty when it cannot be read.
std::string ReadTextFile(const std::string& path);
bool Exists(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
bool IsReadOnly(const std::string& path);
// The names in a folder (no "." or ".."), sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

// Makes `link` a directory link to the folder `target`, as FindFirstFileA then reports it
// (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT); false, with the reason, when no
// way to make one worked.
bool MakeDirectoryLink(const std::string& link, const std::string& target, std::string& error);
bool RemoveDirectoryLink(const std::string& link);
bool IsDirectoryLink(const std::string& path);
