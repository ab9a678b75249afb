// Real things in the sandboxed prefix for the tests of uninstall: folder trees, installation
// records, shortcut files and directory links, each removed again by the test that made it.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "EditionCatalog.h"
#include "ProgramDriver.h"

// The root of every scratch folder the tests make.
inline constexpr char kScratchRoot[] = "C:\\MendaraTest";

// A folder below kScratchRoot, made empty on construction and deleted with its tree on destruction.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

private:
    std::string path_;
};

// A value of the current user's "Shell Folders" key ("Desktop", "Programs").
std::string ShellFolderPath(const char* valueName);

bool WriteTextFile(const std::string& path, const std::string& text = "kept");
std::string ReadTextFile(const std::string& path);
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

// Entries relative to root: a name ending in a backslash is a folder, any other a small file.
bool MakeTree(const std::string& root, std::initializer_list<const char*> entries);
// Deletes a tree that a test made; a directory link in it is removed as a link.
void DeleteTree(const std::string& folder);

// A real shell link file pointing at target.
bool MakeShortcut(const std::string& linkPath, const std::string& target);

// Makes `link` a directory link to the folder `target`, as FindFirstFileA then reports it
// (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT); false, with the reason, when no
// way to make one worked.
bool MakeDirectoryLink(const std::string& link, const std::string& target, std::string& error);
bool RemoveDirectoryLink(const std::string& link);
bool IsDirectoryLink(const std::string& path);

// The edition's installation record under HKEY_CLASSES_ROOT.
void WriteRecord(const EditionRow& row, const std::string& folder);
// The location value; keyExists tells whether the record's key is there at all.
std::string ReadRecord(const EditionRow& row, bool& keyExists);
void DeleteRecord(const EditionRow& row);
void DeleteAllRecords();

// Tests that record editions and make their shortcuts: they run only in a sandboxed prefix,
// start and end with no edition recorded, and own the Mendara program group while they run.
class EditionsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The edition's shortcuts on the Desktop and in the Start menu, as its installer made them;
    // deleted again at the end of the test.
    std::vector<std::string> MakeShortcuts(const EditionRow& row, const std::string& target);
    // A shortcut deleted at the end of the test.
    std::string MakeShortcutFile(const std::string& path, const std::string& target);
    void DeleteAtEnd(const std::string& file) { made_.push_back(file); }

    std::string desktop_;
    std::string programs_;
    std::string group_;  // the Mendara program group below programs_

private:
    std::vector<std::string> made_;
};
