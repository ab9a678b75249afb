// Real things in the sandboxed prefix for the tests of uninstall: folder trees, installation
// records, shortcut files and directory links, each removed again by the test that made it.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "EditionCatalog.h"
#include "FileFixtures.h"
#include "ProgramDriver.h"

// Entries relative to root: a name ending in a backslash is a folder, any other a small file.
bool MakeTree(const std::string& root, std::initializer_list<const char*> entries);
// A real shell link file pointing at target.
bool MakeShortcut(const std::string& linkPath, const std::string& target);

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
