// The removal of editions on real folder trees, records and shortcut files in the sandboxed
// prefix: what goes, what stays, and what is never touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FilledPath.h"
#include "Handles.h"
#include "InstallationRecord.h"
#include "ProtectedFolders.h"
#include "RegistryStore.h"
#include "RemovalWorker.h"
#include "RemoveFolderContents.h"
#include "ShellFolders.h"
#include "UninstallFixtures.h"

namespace {

// Joins names with ", " and gives "(nothing)" for an empty list, so one string comparison checks a
// folder's whole listing and a failure prints what stayed.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "(nothing)" : text;
}

// Builds on EditionsTest, whose setup supplies desktop_ and programs_, and adds the machine's
// protected list that RemoveEdition is given.
class Removal : public EditionsTest {
protected:
    void SetUp() override {
        EditionsTest::SetUp();
        // A fatal failure in the base setup leaves the fixture unusable, so the machine list is
        // not read.
        if (HasFatalFailure()) return;
        // Read from the live machine, as the real removal does; the protected-folder cases below
        // depend on the machine's own folders being in it.
        protected_ = MachineProtectedFolders();
    }

    // Removes one edition by its catalog row and returns the outcome, verdict and recorded folder.
    EditionRemoval Remove(ProductEdition edition) {
        return RemoveEdition(EditionCatalog::Row(edition), desktop_, protected_);
    }

    std::vector<std::string> protected_;
};

// RemoveFolderContents must delete every file whatever its read-only, hidden or system attributes,
// through nested and empty subfolders, yet keep the folder itself. It is run both with and without
// a trailing backslash.
TEST_F(Removal, EmptiesNestedTreesWithReadOnlyHiddenAndSystemFiles) {
    for (const bool trailingBackslash : {false, true}) {
        ScratchFolder scratch("Tree");
        const std::string root = scratch / "Install";
        ASSERT_TRUE(MakeTree(root, {"a.txt", "ro.txt", "hidden.txt", "system.txt", "Sub\\b.txt", "Sub\\Empty\\",
                                    "Sub\\Deeper\\c.txt", "Sub\\Deeper\\locked.dll", "Sub\\Deeper\\Deepest\\d.txt"}));
        SetFileAttributesA((root + "\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        SetFileAttributesA((root + "\\hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
        SetFileAttributesA((root + "\\system.txt").c_str(), FILE_ATTRIBUTE_SYSTEM);
        // One file carries all three attributes at once, deepest in the tree.
        SetFileAttributesA((root + "\\Sub\\Deeper\\locked.dll").c_str(),
                           FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

        RemoveFolderContents(trailingBackslash ? root + "\\" : root);

        EXPECT_TRUE(FolderExists(root)) << "the folder itself is for the caller to remove (trailing backslash: "
                                        << trailingBackslash << ")";
        EXPECT_EQ("(nothing)", Joined(FolderEntries(root))) << "left in " << root << " (trailing backslash: "
                                                        << trailingBackslash << ")";
        // RemoveDirectoryA succeeds only on an empty folder, a second check that nothing was left
        // behind.
        EXPECT_TRUE(RemoveDirectoryA(root.c_str())) << "the emptied folder cannot be removed";
    }
}

// Paths are given relative to the scratch folder, entered as the current folder. A path shorter
// than three characters is left alone: "x\\" has two and is kept, "abc" has three and is emptied.
TEST_F(Removal, PathsShorterThanThreeCharactersAreNeverEmptied) {
    ScratchFolder scratch("Short");
    CurrentFolderScope current;
    ASSERT_TRUE(current.Enter(scratch.path()));
    struct Case {
        const char* path;  // relative to the scratch folder
        const char* folder;
        bool emptied;
    } const cases[] = {
        {"x", "x", false},
        {"x\\", "x", false},
        {"ab", "ab", false},
        {"abc", "abc", true},  // the shortest path that counts
    };
    for (const Case& c : cases) {
        // MakeTree is called again for "x" in the second case; the first case left it full, so the
        // expected listing is the same.
        ASSERT_TRUE(MakeTree(scratch / c.folder, {"keep.txt", "Sub\\keep.txt"}));
        RemoveFolderContents(c.path);
        EXPECT_EQ(c.emptied ? "(nothing)" : "Sub, keep.txt", Joined(FolderEntries(scratch / c.folder)))
            << "RemoveFolderContents(\"" << c.path << "\")";
    }
}

// Removing RAID 5 deletes its folder and shortcuts and clears only its value in the record key.
// The key and its other values stay, and so does the uninstaller's own shortcut in programs_.
TEST_F(Removal, RemovesShortcutsFolderAndRecordValueButKeepsTheKey) {
    ScratchFolder scratch("Raid");
    const std::string folder = scratch / "Mendara for RAID 5 ( Demo )";
    ASSERT_TRUE(MakeTree(folder, {"MNraid5.exe", "Help\\guide.txt", "Images\\Dutch\\splash.bmp"}));
    WriteRecord(EditionCatalog::Row(ProductEdition::RWD5), folder);
    // A second value in the same key, so that any change beyond the edition's own value shows.
    RegistryStore::WriteString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage, "English");
    const std::vector<std::string> shortcuts = MakeShortcuts(EditionCatalog::Row(ProductEdition::RWD5), folder + "\\MNraid5.exe");
    const std::string ownEntry = MakeShortcutFile(programs_ + EditionCatalog::kUninstallShortcut,
                                                  "C:\\windows\\UninstallMNRaid5.exe");

    const EditionRemoval removal = Remove(ProductEdition::RWD5);

    EXPECT_EQ(RemovalOutcome::Removed, removal.outcome);
    EXPECT_EQ(folder, removal.folder);
    EXPECT_FALSE(Exists(folder)) << "installation folder left";
    for (const std::string& path : shortcuts) EXPECT_FALSE(Exists(path)) << "shortcut left: " << path;
    EXPECT_TRUE(Exists(ownEntry)) << "the uninstaller's own entry is not the worker's to delete";
    bool keyExists = false;
    // An empty result with keyExists true means the value went while the key stayed.
    EXPECT_EQ("", ReadRecord(EditionCatalog::Row(ProductEdition::RWD5), keyExists));
    EXPECT_TRUE(keyExists) << "the record's key went";
    std::string language;
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage, language);
    EXPECT_EQ("English", language) << "another value of the record changed";
}

// Two editions record the same folder, so the second finds it gone and must still count as
// Removed. RAID 5 records a file path: the file stays, and the outcome is still Removed.
TEST_F(Removal, EditionsSharingAFolderAndARecordNamingAFileCountAsRemoved) {
    ScratchFolder scratch("Shared");
    const std::string shared = scratch / "Mendara";
    ASSERT_TRUE(MakeTree(shared, {"MNfat.exe", "Sub\\x.dat"}));
    // As the RAID 5 record is left by a setup run that ended before installing.
    const std::string staged = scratch / "mnsetupdir\\FendraEnglish.dat";
    ASSERT_TRUE(MakeTree(scratch.path(), {"mnsetupdir\\FendraEnglish.dat"}));
    struct Case {
        ProductEdition edition;
        std::string location;
        bool locationStays;
    } const cases[] = {
        {ProductEdition::OrgFAT, shared, false},
        {ProductEdition::DemoFAT, shared, false},  // finds the folder gone already
        {ProductEdition::RWD5, staged, true},      // nothing below a file to delete
    };
    std::vector<std::vector<std::string>> shortcuts;
    // All records and shortcuts are written before any removal, so the shared folder is still
    // recorded by DemoFAT when OrgFAT deletes it.
    for (const Case& c : cases) {
        WriteRecord(EditionCatalog::Row(c.edition), c.location);
        shortcuts.push_back(MakeShortcuts(EditionCatalog::Row(c.edition), c.location));
    }
    // The table order matters: DemoFAT has to run after OrgFAT has removed the shared folder.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const char* name = EditionCatalog::Row(c.edition).listText;
        EXPECT_EQ(RemovalOutcome::Removed, Remove(c.edition).outcome) << name;
        EXPECT_EQ(c.locationStays, Exists(c.location)) << name << ": " << c.location;
        for (const std::string& path : shortcuts[i]) EXPECT_FALSE(Exists(path)) << name << ": shortcut left: " << path;
        bool keyExists = false;
        EXPECT_EQ("", ReadRecord(EditionCatalog::Row(c.edition), keyExists)) << name;
        EXPECT_TRUE(keyExists) << name;
    }
}

TEST_F(Removal, AFileInUseKeepsTheFolderAndTheRecord) {
    ScratchFolder scratch("InUse");
    const std::string folder = scratch / "Mendara";
    ASSERT_TRUE(MakeTree(folder, {"MNcd.exe", "Data\\open.dat", "Data\\other.dat"}));
    WriteRecord(EditionCatalog::Row(ProductEdition::CD), folder);
    const std::vector<std::string> shortcuts = MakeShortcuts(EditionCatalog::Row(ProductEdition::CD), folder + "\\MNcd.exe");
    // A share mode of 0 lets no other open succeed on the file, so it cannot be deleted while this
    // handle is open.
    FileHandle open(CreateFileA((folder + "\\Data\\open.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_NE(INVALID_HANDLE_VALUE, open.Get());

    const EditionRemoval removal = Remove(ProductEdition::CD);

    EXPECT_EQ(RemovalOutcome::FilesLeft, removal.outcome);
    // Only Data remains, because it still holds the open file; other.dat and MNcd.exe went.
    EXPECT_EQ("Data", Joined(FolderEntries(folder)));
    EXPECT_EQ("open.dat", Joined(FolderEntries(folder + "\\Data")));
    for (const std::string& path : shortcuts) EXPECT_FALSE(Exists(path)) << "shortcut left: " << path;
    bool keyExists = false;
    // A folder still on disk keeps its record, so the edition can be removed again later; its
    // shortcuts go regardless.
    EXPECT_EQ(folder, ReadRecord(EditionCatalog::Row(ProductEdition::CD), keyExists)) << "the record of a folder still there was emptied";
}

// A directory link to a folder outside the installation is placed either inside the recorded
// folder or as the recorded folder itself. The removal must delete the link at most, never what it
// points to.
TEST_F(Removal, LinksAreRemovedAsLinksAndNeverFollowed) {
    ScratchFolder scratch("Links");
    const std::string precious = scratch / "Precious";
    ASSERT_TRUE(MakeTree(precious, {"letter.txt", "readonly.txt", "Album\\photo.jpg"}));
    SetFileAttributesA((precious + "\\readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    struct Case {
        const char* what;
        std::string folder;  // the recorded folder
        std::string link;    // the link made to the precious folder
    } const cases[] = {
        {"a link inside the installation folder", scratch / "Install", scratch / "Install\\Data"},
        {"a recorded folder that is itself a link", scratch / "LinkedInstall", scratch / "LinkedInstall"},
    };
    for (const Case& c : cases) {
        // In the second case the link itself is the recorded folder, so no real tree is made
        // there.
        if (c.folder != c.link) {
            ASSERT_TRUE(MakeTree(c.folder, {"MNlinux.exe", "Sub\\x.dat"}));
        }
        std::string error;
        ASSERT_TRUE(MakeDirectoryLink(c.link, precious, error)) << c.what << ": " << error;
        WriteRecord(EditionCatalog::Row(ProductEdition::Linux), c.folder);

        const EditionRemoval removal = Remove(ProductEdition::Linux);

        EXPECT_EQ("Album, letter.txt, readonly.txt", Joined(FolderEntries(precious))) << c.what;
        EXPECT_EQ("photo.jpg", Joined(FolderEntries(precious + "\\Album"))) << c.what;
        EXPECT_EQ("readonly.txt", ReadTextFile(precious + "\\readonly.txt")) << c.what;
        // The read-only attribute must still be set: clearing attributes before deleting must not
        // reach files behind the link.
        EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_READONLY),
                  GetFileAttributesA((precious + "\\readonly.txt").c_str()) & FILE_ATTRIBUTE_READONLY)
            << c.what << ": the attributes of a file behind the link changed";
        bool keyExists = false;
        const std::string record = ReadRecord(EditionCatalog::Row(ProductEdition::Linux), keyExists);
        // Two results are accepted, depending on whether the platform could remove the link.
        if (Exists(c.link)) {
            // Wine 8 cannot remove a directory link through the Windows API (RemoveDirectoryA
            // fails while the folder it points to is not empty); Windows removes it. Either
            // way what it points to stays, and a link left over is reported, not forgotten.
            EXPECT_EQ(RemovalOutcome::FilesLeft, removal.outcome) << c.what;
            EXPECT_EQ(c.folder, record) << c.what << ": the record went although the link stayed";
            // The test removes the leftover link, so that the next case starts without it.
            RemoveDirectoryLink(c.link);
        } else {
            EXPECT_EQ(RemovalOutcome::Removed, removal.outcome) << c.what;
            EXPECT_EQ("", record) << c.what;
        }
        if (c.folder != c.link) {
            EXPECT_FALSE(Exists(c.folder + "\\MNlinux.exe")) << c.what << ": the installation's own files stayed";
            EXPECT_FALSE(Exists(c.folder + "\\Sub")) << c.what;
        }
        // Clears the recorded folder, so that the next case starts without it.
        RemoveTree(c.folder);
    }
}

// Each protected kind of folder is recorded as an installation folder, with a marker file in it
// and the edition's shortcut on the Desktop: the removal must leave all of it as it was.
TEST_F(Removal, ProtectedFoldersAreRefusedWithNothingTouched) {
    // Relative recorded paths resolve against the scratch folder, where a Relative folder exists
    // to be wrongly emptied.
    ScratchFolder scratch("Protected");
    CurrentFolderScope current;
    ASSERT_TRUE(current.Enter(scratch.path()));
    ASSERT_TRUE(MakeTree(scratch / "Relative", {}));
    // The file the shortcuts point at, kept in the scratch folder so the shortcuts exist whatever
    // folder is recorded.
    const std::string target = scratch / "MNntfs.exe";
    ASSERT_TRUE(WriteTextFile(target));

    const std::string windows = FilledPath(&GetWindowsDirectoryA);
    const std::string system = FilledPath(&GetSystemDirectoryA);
    // The lambdas adapt GetTempPathA and GetEnvironmentVariableA, whose parameters come in a
    // different order, to the buffer-then-size form FilledPath calls.
    const std::string temp = FilledPath([](char* b, DWORD n) { return GetTempPathA(n, b); });
    const std::string profile = FilledPath([](char* b, DWORD n) { return GetEnvironmentVariableA("USERPROFILE", b, n); });
    std::string programFiles;
    RegistryStore::ReadString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", programFiles);
    char shortProgramFiles[MAX_PATH] = {};
    // The result is not checked here; an empty buffer is caught by the loop below.
    GetShortPathNameA(programFiles.c_str(), shortProgramFiles, MAX_PATH);
    const std::string documents = ShellFolders::Read("Personal");
    const std::string profileParent = profile.substr(0, profile.find_last_of('\\'));
    for (const std::string& folder : {windows, system, temp, profile, programFiles, std::string(shortProgramFiles), documents})
        ASSERT_FALSE(folder.empty()) << "a system folder is unknown";

    struct Case {
        const char* what;
        std::string recorded;
        std::string markerFolder;
        FolderVerdict verdict;
    } const cases[] = {
        {"drive root", "C:\\", "C:\\", FolderVerdict::DriveOrShareRoot},
        {"Windows folder", windows, windows, FolderVerdict::ProtectedFolder},
        {"Windows folder, other case, trailing backslash", "c:\\WINDOWS\\", windows, FolderVerdict::ProtectedFolder},
        {"System folder", system, system, FolderVerdict::ProtectedFolder},
        {"temporary folder", temp, temp, FolderVerdict::ProtectedFolder},
        {"program files", programFiles, programFiles, FolderVerdict::ProtectedFolder},
        {"program files by its short name", shortProgramFiles, programFiles, FolderVerdict::ProtectedFolder},
        {"program files through ..", programFiles + "\\Mendara\\..", programFiles, FolderVerdict::ProtectedFolder},
        {"profile", profile, profile, FolderVerdict::ProtectedFolder},
        {"a shell folder (Personal)", documents, documents, FolderVerdict::ProtectedFolder},
        {"a shell folder (Desktop)", desktop_, desktop_, FolderVerdict::ProtectedFolder},
        {"an ancestor of the profile", profileParent, profileParent, FolderVerdict::ProtectedFolder},
        {"a relative path", "Relative", scratch / "Relative", FolderVerdict::NotAFullPath},
        {"a drive-relative path", "C:Relative", scratch / "Relative", FolderVerdict::NotAFullPath},
    };
    // One edition row serves every case, so each case overwrites the same record value.
    const EditionRow& row = EditionCatalog::Row(ProductEdition::DemoNTFS);
    for (const Case& c : cases) {
        // A backslash is added only when the folder lacks one; "C:\\" already ends with it.
        const std::string marker = c.markerFolder + (c.markerFolder.back() == '\\' ? "" : "\\") + "MendaraMarker.txt";
        ASSERT_TRUE(WriteTextFile(marker)) << c.what << ": " << marker;
        WriteRecord(row, c.recorded);
        const std::vector<std::string> shortcuts = MakeShortcuts(row, target);

        const EditionRemoval removal = RemoveEdition(row, desktop_, protected_);

        EXPECT_EQ(RemovalOutcome::Refused, removal.outcome) << c.what << ": " << c.recorded;
        EXPECT_EQ(c.verdict, removal.verdict) << c.what << ": " << c.recorded;
        EXPECT_TRUE(Exists(marker)) << c.what << ": the marker in " << c.markerFolder << " was deleted";
        for (const std::string& path : shortcuts) EXPECT_TRUE(Exists(path)) << c.what << ": shortcut deleted: " << path;
        bool keyExists = false;
        // The record must read back exactly as written, down to its case and trailing backslash.
        EXPECT_EQ(c.recorded, ReadRecord(row, keyExists)) << c.what << ": the record changed";
        // The marker is deleted before the next case, since several cases put it in the same
        // folder.
        DeleteFileA(marker.c_str());
    }
}

}  // namespace
