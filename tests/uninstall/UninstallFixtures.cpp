/*
 * Builds the folders, shortcut files and registry records that the uninstall tests need, and
 * tracks them so they can be removed. The free functions make folder trees, real shell link files
 * and per-edition installation records under the catalog's record root. EditionsTest uses them in
 * a fixed order: SetUp clears every edition's record, reads the Desktop and Programs folders and
 * creates the program group folder. Shortcut files made through MakeShortcutFile are queued with
 * DeleteAtEnd. TearDown clears the records again, deletes the queued files one by one and removes
 * the group folder with its contents.
 */
#include "UninstallFixtures.h"

#include <shlobj.h>

#include <vector>

#include "Handles.h"
#include "RegistryStore.h"
#include "Sandbox.h"
#include "ShellFolders.h"

bool MakeTree(const std::string& root, std::initializer_list<const char*> entries) {
    if (!MakeFolders(root)) return false;
    // Each entry is appended to root with a backslash, so for root R the entry "Help\\guide.txt"
    // becomes R\\Help\\guide.txt. The loop stops at the first failure and leaves behind whatever
    // it has already made.
    for (const char* entry : entries) {
        std::string path = root + "\\" + entry;
        // A trailing backslash marks a folder; it is stripped before the folder is made, so
        // "Images\\" becomes R\\Images.
        if (path.back() == '\\') {
            path.pop_back();
            if (!MakeFolders(path)) return false;
        } else {
            // The file's parent folder is made first, then the file is written with the entry text
            // itself as its content.
            if (!MakeFolders(path.substr(0, path.find_last_of('\\'))) || !WriteTextFile(path, entry)) return false;
        }
    }
    return true;
}

bool MakeShortcut(const std::string& linkPath, const std::string& target) {
    // ComInitScope is declared before link and file, so it is destroyed after both have released
    // their interfaces.
    ComInitScope com;
    ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.PutVoid())))
        return false;
    link->SetPath(target.c_str());
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
    wchar_t widePath[MAX_PATH];
    // IPersistFile::Save takes a wide path, so the path is converted with the system code page; a
    // path that does not fit in MAX_PATH wide characters makes the conversion fail and the
    // function return false.
    if (!MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, widePath, MAX_PATH)) return false;
    // Success needs both a successful save and the link file being present afterwards.
    return SUCCEEDED(file->Save(widePath, TRUE)) && Exists(linkPath);
}

void WriteRecord(const EditionRow& row, const std::string& folder) {
    RegistryStore::WriteString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, folder);
}

std::string ReadRecord(const EditionRow& row, bool& keyExists) {
    HKEY opened = nullptr;
    // keyExists comes from opening the key itself, separately from reading the value, so an empty
    // location can be told apart from a missing key; the opened handle is passed to RegKey and not
    // used again.
    keyExists = RegOpenKeyExA(EditionCatalog::kRecordRoot, row.recordKey, 0, KEY_READ, &opened) == ERROR_SUCCESS;
    RegKey key(opened);
    std::string value;
    // value starts empty and is returned as it is left after the read.
    RegistryStore::ReadString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, value);
    return value;
}

void DeleteRecord(const EditionRow& row) {
    // RegDeleteKeyA's result is ignored, so deleting a record that is not there does not stop the
    // caller.
    RegDeleteKeyA(EditionCatalog::kRecordRoot, row.recordKey);
}

void DeleteAllRecords() {
    for (const EditionRow& row : EditionCatalog::kRows) DeleteRecord(row);
}

void EditionsTest::SetUp() {
    REQUIRE_SANDBOXED_PREFIX();
    // Records are cleared first so the test starts with no edition recorded, whatever an earlier
    // run left behind.
    DeleteAllRecords();
    desktop_ = ShellFolders::Read(ShellFolders::kDesktop);
    programs_ = ShellFolders::Read(ShellFolders::kPrograms);
    ASSERT_TRUE(FolderExists(desktop_)) << "Desktop folder " << desktop_;
    ASSERT_TRUE(FolderExists(programs_)) << "Programs folder " << programs_;
    group_ = programs_ + EditionCatalog::kGroupFolder;
    // The group folder must not exist yet, because TearDown removes it together with everything in
    // it.
    ASSERT_FALSE(Exists(group_)) << "a program group from elsewhere: " << group_;
    ASSERT_TRUE(CreateDirectoryA(group_.c_str(), nullptr));
}

void EditionsTest::TearDown() {
    DeleteAllRecords();
    for (const std::string& path : made_) DeleteFileA(path.c_str());
    // group_ is still empty when SetUp stopped before it was assigned, and then no folder is
    // removed.
    if (!group_.empty()) RemoveTree(group_);
}

std::vector<std::string> EditionsTest::MakeShortcuts(const EditionRow& row, const std::string& target) {
    std::vector<std::string> paths;
    // Null names in the row's arrays are skipped; each name is appended directly to the folder
    // path, so it carries its own leading separator.
    for (const char* name : row.desktopShortcuts)
        if (name) paths.push_back(MakeShortcutFile(desktop_ + name, target));
    for (const char* name : row.startMenuShortcuts)
        if (name) paths.push_back(MakeShortcutFile(programs_ + name, target));
    return paths;
}

std::string EditionsTest::MakeShortcutFile(const std::string& path, const std::string& target) {
    // A failed creation is recorded as a non-fatal failure, but the path is still queued for
    // deletion and returned, so the caller keeps going.
    EXPECT_TRUE(MakeShortcut(path, target)) << path;
    DeleteAtEnd(path);
    return path;
}
