// The rules that keep a removal away from roots, system and user folders, on paths alone.
#include <windows.h>
#include <gtest/gtest.h>

#include "ProtectedFolders.h"
#include "RegistryStore.h"
#include "ShellFolders.h"

namespace {

// Registry key under HKEY_LOCAL_MACHINE whose string values hold the Program Files and Common
// Files folders checked in the machine test below.
const char kCurrentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";

// NormaliseFolder is expected to lower-case the path, turn slashes into backslashes and merge
// doubled separators. It resolves "." and "..", trims trailing dots and spaces from each part, and
// drops the trailing backslash except on a drive root. For example, "C:\\Program
// Files\\.\\Mendara\\..\\..\\Windows" loses the "." and then two parts, giving "c:\\windows". A
// ".." above the root stops at the root. Paths with no drive-and-backslash or server-and-share
// start give "", as do device prefixes, wildcards, a colon inside a part and a "..." part.
TEST(ProtectedFolders, NormalisesPathsIntoOneComparableForm) {
    struct Case {
        const char* path;
        const char* expected;  // "" for a path that is refused as not a full path
    } const cases[] = {
        {"C:\\Program Files\\Mendara", "c:\\program files\\mendara"},
        {"C:\\Program Files\\Mendara\\", "c:\\program files\\mendara"},
        {"c:/program files//Mendara\\\\", "c:\\program files\\mendara"},
        {"C:\\Program Files\\.\\Mendara\\..\\..\\Windows", "c:\\windows"},
        {"C:\\Windows.\\System32. .", "c:\\windows\\system32"},
        {"C:\\", "c:\\"},
        {"C:\\\\", "c:\\"},
        {"C:\\..\\..", "c:\\"},
        {"\\\\Server\\Share\\Tools\\", "\\\\server\\share\\tools"},
        {"\\\\Server\\Share\\", "\\\\server\\share"},
        {"\\\\Server\\Share\\Tools\\..", "\\\\server\\share"},
        {"", ""},
        {"C:", ""},
        {"C:Mendara", ""},
        {"\\Mendara", ""},
        {"Mendara\\Files", ""},
        {"..\\Mendara", ""},
        {"\\\\Server", ""},
        {"\\\\Server\\", ""},
        {"\\\\?\\C:\\Mendara", ""},
        {"\\\\.\\C:\\Mendara", ""},
        {"\\\\?\\unix\\root", ""},
        {"C:\\Program Files\\*", ""},
        {"C:\\Mendara?", ""},
        {"C:\\Mendara\\a:b", ""},
        {"C:\\Mendara\\...\\x", ""},
    };
    // The streamed text names the raw input, since EXPECT_EQ alone would print only the two
    // compared strings.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NormaliseFolder(c.path)) << "NormaliseFolder(\"" << c.path << "\")";
}

// JudgeFolder takes an already normalised folder. A drive or share root gives DriveOrShareRoot. A
// folder equal to, or an ancestor of, any list entry gives ProtectedFolder. A folder inside an
// entry, or one sharing only leading characters with it, gives Allowed: "C:\\Windowsx" begins with
// "c:\\windows" but is not below it. An empty normalised form gives NotAFullPath.
TEST(ProtectedFolders, RefusesRootsProtectedFoldersAndTheirAncestors) {
    // The entries are written in normalised form, because JudgeFolder compares them with
    // normalised input; the share entry shows ancestors are found on shares too.
    const std::vector<std::string> protectedFolders = {
        "c:\\windows", "c:\\windows\\system32", "c:\\users\\root", "c:\\users\\root\\desktop",
        "c:\\program files", "\\\\server\\share\\profiles\\root",
    };
    struct Case {
        const char* folder;
        FolderVerdict expected;
    } const cases[] = {
        {"C:\\Program Files\\Mendara for RAID 5 ( Demo )", FolderVerdict::Allowed},
        {"C:\\Users\\root\\Desktop\\Mendara", FolderVerdict::Allowed},
        {"C:\\Windows\\Mendara", FolderVerdict::Allowed},
        {"C:\\Windowsx", FolderVerdict::Allowed},
        {"C:\\Program", FolderVerdict::Allowed},
        {"\\\\server\\share\\Mendara", FolderVerdict::Allowed},
        {"C:\\", FolderVerdict::DriveOrShareRoot},
        {"D:\\", FolderVerdict::DriveOrShareRoot},
        {"\\\\server\\share\\", FolderVerdict::DriveOrShareRoot},
        {"C:\\WINDOWS\\", FolderVerdict::ProtectedFolder},
        {"C:\\Windows\\System32", FolderVerdict::ProtectedFolder},
        {"C:\\Program Files", FolderVerdict::ProtectedFolder},
        {"C:\\Program Files\\Mendara\\..", FolderVerdict::ProtectedFolder},
        {"C:\\Users\\root", FolderVerdict::ProtectedFolder},
        {"C:\\Users", FolderVerdict::ProtectedFolder},
        {"C:\\users\\root\\desktop\\", FolderVerdict::ProtectedFolder},
        {"\\\\server\\share\\profiles", FolderVerdict::ProtectedFolder},
        {"Mendara", FolderVerdict::NotAFullPath},
        {"", FolderVerdict::NotAFullPath},
    };
    // The two calls are chained, so cases such as "C:\\Program Files\\Mendara\\.." are refused
    // only because normalisation turns them into a list entry.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, JudgeFolder(NormaliseFolder(c.folder), protectedFolders))
            << "JudgeFolder(\"" << c.folder << "\")";
}

// Runs against the live machine: each folder that the system or registry reports must appear,
// normalised, in MachineProtectedFolders.
TEST(ProtectedFolders, TheMachinesListHoldsItsSystemAndUserFolders) {
    const std::vector<std::string> list = MachineProtectedFolders();
    // Only an exact match counts, not an ancestor or a descendant in the list, so the list must
    // hold each of these folders itself.
    auto holds = [&](const std::string& raw) {
        const std::string folder = NormaliseFolder(raw);
        for (const std::string& entry : list)
            if (entry == folder) return true;
        return false;
    };
    // Each call below returns 0 on failure; ASSERT_NE then stops the test before the buffer is
    // read.
    char buffer[MAX_PATH];
    ASSERT_NE(0u, GetWindowsDirectoryA(buffer, MAX_PATH));
    EXPECT_TRUE(holds(buffer)) << "Windows folder " << buffer;
    ASSERT_NE(0u, GetSystemDirectoryA(buffer, MAX_PATH));
    EXPECT_TRUE(holds(buffer)) << "System folder " << buffer;
    ASSERT_NE(0u, GetTempPathA(MAX_PATH, buffer));
    EXPECT_TRUE(holds(buffer)) << "temporary folder " << buffer;
    ASSERT_NE(0u, GetEnvironmentVariableA("USERPROFILE", buffer, MAX_PATH));
    EXPECT_TRUE(holds(buffer)) << "profile " << buffer;
    // The short form of Program Files (Wine names it C:\PROG~FBU, Windows C:\PROGRA~1).
    ASSERT_NE(0u, GetShortPathNameA("C:\\Program Files", buffer, MAX_PATH));
    // The 8.3 alias names the same folder with different characters, and normalisation does not
    // expand it, so the list has to hold the alias as its own entry.
    EXPECT_TRUE(holds(buffer)) << "short form of Program Files " << buffer;
    // A registry string value holding a folder path: the hive, the key under it and the value
    // name.
    struct Named {
        HKEY root;
        const char* key;
        const char* value;
    } const named[] = {
        {HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir"},
        {HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir (x86)"},
        {HKEY_LOCAL_MACHINE, kCurrentVersion, "CommonFilesDir"},
        {HKEY_CURRENT_USER, ShellFolders::kKey, "Desktop"},
        {HKEY_CURRENT_USER, ShellFolders::kKey, "Programs"},
        {HKEY_CURRENT_USER, ShellFolders::kKey, "Personal"},
        {HKEY_LOCAL_MACHINE, ShellFolders::kKey, "Common Desktop"},
        {HKEY_LOCAL_MACHINE, ShellFolders::kKey, "Common AppData"},
    };
    for (const Named& n : named) {
        std::string folder;
        // The result of ReadString is not checked; an empty string afterwards is taken to mean the
        // value is absent.
        RegistryStore::ReadString(n.root, n.key, n.value, folder);
        ASSERT_FALSE(folder.empty()) << "no " << n.value << " in the prefix";
        EXPECT_TRUE(holds(folder)) << n.value << " = " << folder;
    }
}

}  // namespace
