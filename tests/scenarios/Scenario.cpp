/*
 * Shared setup and checks for the install-and-remove scenarios. SetUp copies the built
 * distribution into the empty drive R:. RunSetup and RunUninstaller then start a program and hand
 * it to the walk that answers its windows; LeaveOut, when used, has to come after SetUp and before
 * RunSetup. After a run, the Expect helpers read back the copied files, shortcuts and record
 * values. Each helper gathers or reports its findings without stopping the test, except where a
 * missing uninstall shortcut leaves nothing more to check.
 */
#include "Scenario.h"

#include "BuildTree.h"
#include "InstallManifest.h"
#include "InstallationRecord.h"
#include "Sandbox.h"
#include "ShellFolders.h"

namespace {

// Program shortcuts as pairs of a name and a manifest index. The name is both the .lnk file name
// and the expected description; the index picks the target file in InstallManifest::kFiles.
const struct {
    const char* name;
    int entry;
} kProgramShortcuts[] = {
    {"Mendara RAID5 De-Stripper", InstallManifest::kDeStripper},
    {"Mendara RAID5", InstallManifest::kProgram},
};

// Adds a backslash only when the folder lacks one, so Join("R:\\", "setup.exe") gives
// "R:\\setup.exe" and Join("C:\\a", "") gives "C:\\a\\".
std::string Join(const std::string& folder, const std::string& name) {
    return folder + (!folder.empty() && folder.back() == '\\' ? "" : "\\") + name;
}

// "C:\\Windows\\U.exe" gives "C:\\Windows"; a path without a backslash comes back whole, since
// substr(0, npos) takes everything.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('\\'));
}

// Recursive copy that keeps going after a failure and returns false if any entry failed to copy.
bool CopyTree(const std::string& from, const std::string& to) {
    MakeFolders(to);
    bool copied = true;
    for (const std::string& name : FolderEntries(from)) {
        const std::string source = Join(from, name), target = Join(to, name);
        // The recursive or CopyFileA call sits before "&& copied" so an earlier failure cannot
        // short-circuit it and skip the remaining entries.
        if (GetFileAttributesA(source.c_str()) & FILE_ATTRIBUTE_DIRECTORY)
            copied = CopyTree(source, target) && copied;
        else
            copied = CopyFileA(source.c_str(), target.c_str(), FALSE) && copied;
    }
    return copied;
}

// Only the Windows and System destinations map to fixed folders; InstallFolder, like any other
// value, falls through to the given install folder.
std::string DestinationFolder(InstallManifest::Destination destination, const std::string& installFolder) {
    switch (destination) {
    case InstallManifest::Destination::WindowsFolder: return WindowsFolder();
    case InstallManifest::Destination::SystemFolder: return SystemFolder();
    case InstallManifest::Destination::InstallFolder: break;
    }
    return installFolder;
}

}  // namespace

std::string ProgramGroup() {
    return ShellFolders::Read(ShellFolders::kPrograms) + "\\Mendara";
}

std::string DistributionUninstaller() {
    return Join(kDistribution, "UninstallMNRaid5.exe");
}

std::string StartFilePath() {
    return TempFolderPath() + "\\mnsetupdir\\FendraEnglish.dat";
}

std::string InstalledUninstaller() {
    return WindowsFolder() + "\\UninstallMNRaid5.exe";
}

void Scenario::SetUp() {
    REQUIRE_SANDBOXED_PREFIX();
    // The drive must start empty so that every file on it comes from this copy.
    ASSERT_TRUE(FolderEntries(kDistribution).empty()) << kDistribution << " is not the empty drive of a fresh prefix";
    ASSERT_TRUE(CopyTree(BuildPath("dist"), kDistribution)) << "copying the distribution to " << kDistribution;
}

void Scenario::LeaveOut(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) ASSERT_TRUE(RemoveTree(Join(kDistribution, entry))) << entry;
}

SetupWalkResult Scenario::RunSetup(const SetupAnswers& answers) {
    ProgramRun setup;
    // The distribution folder is the working directory, as when setup is started from a CD.
    if (!setup.Start(Join(kDistribution, "setup.exe"), kDistribution)) {
        SetupWalkResult failed;
        // A program that cannot start yields a result whose only content is the start error in
        // stuck, which callers check first.
        failed.stuck = setup.error();
        return failed;
    }
    return WalkThroughSetup(setup, answers);
}

UninstallWalkResult Scenario::RunUninstaller(const std::string& program, const UninstallAnswers& answers) {
    ProgramRun uninstall;
    if (!uninstall.Start(program, FolderOf(program))) {
        UninstallWalkResult failed;
        failed.stuck = uninstall.error();
        return failed;
    }
    return WalkThroughUninstall(uninstall, answers);
}

// Collects every mismatch into one string, so a single failure message lists all wrong entries.
// With handled 3, entries 0 to 2 must be in each of their destinations and later entries must be
// in none.
void Scenario::ExpectCopies(const std::string& installFolder, int handled) {
    std::string wrong;
    for (int i = 0; i < InstallManifest::kCount; ++i) {
        const char* entry = InstallManifest::kFiles[i];
        const std::string source = ReadTextFile(Join(kDistribution, entry));
        for (InstallManifest::Destination destination : InstallManifest::CopyDestinations(i)) {
            const std::string copy = Join(DestinationFolder(destination, installFolder), entry);
            if (i >= handled) {
                if (Exists(copy)) wrong += "\n  entry " + std::to_string(i) + ": expected no " + copy + ", got one";
            } else if (!Exists(copy)) {
                wrong += "\n  entry " + std::to_string(i) + ": expected " + copy + ", got none";
            } else if (source.empty() || ReadTextFile(copy) != source) {
                wrong += "\n  entry " + std::to_string(i) + ": " + copy + " is not the distribution's file";
            }
        }
    }
    EXPECT_EQ("", wrong) << "the copies of an installation into " << installFolder << " of " << handled << " entries";
}

void Scenario::ExpectShortcuts(const std::string& installFolder) {
    // Join with an empty name gives the folder with a trailing backslash, the form expected for
    // both the target prefix and the working folder.
    const std::string workingFolder = Join(installFolder, "");
    const std::string places[] = {ShellFolders::Read(ShellFolders::kDesktop),
                                  ShellFolders::Read(ShellFolders::kStartMenu) + "\\Programs\\Mendara"};
    for (const auto& shortcut : kProgramShortcuts)
        for (const std::string& place : places) {
            const std::string path = Join(place, std::string(shortcut.name) + ".lnk");
            const ShellLink link = ReadShellLink(path);
            EXPECT_TRUE(link.loaded) << "expected the shortcut " << path << ", got none";
            // Skips the field checks for a link that could not be read; its fields would only add
            // misleading failures.
            if (!link.loaded) continue;
            EXPECT_EQ(workingFolder + InstallManifest::kFiles[shortcut.entry], link.target) << path;
            EXPECT_EQ(workingFolder, link.workingFolder) << path;
            EXPECT_EQ(shortcut.name, link.description) << path;
        }
    const std::string uninstall = ProgramGroup() + "\\Uninstall Raid5.lnk";
    const ShellLink link = ReadShellLink(uninstall);
    // ASSERT ends the helper here, because there are no fields to compare without the link.
    ASSERT_TRUE(link.loaded) << "expected the shortcut " << uninstall << ", got none";
    EXPECT_EQ(InstalledUninstaller(), link.target) << uninstall;
    EXPECT_EQ(WindowsFolder(), link.workingFolder) << uninstall;
    EXPECT_EQ("Uninstall", link.description) << uninstall;
}

void Scenario::ExpectNoProgramShortcuts() {
    for (const auto& shortcut : kProgramShortcuts)
        for (const std::string& place : {ShellFolders::Read(ShellFolders::kDesktop), ProgramGroup()}) {
            const std::string path = Join(place, std::string(shortcut.name) + ".lnk");
            EXPECT_FALSE(Exists(path)) << "expected no " << path << ", got one";
        }
}

void Scenario::ExpectNoUninstallShortcut() {
    const std::string path = ProgramGroup() + "\\Uninstall Raid5.lnk";
    EXPECT_FALSE(Exists(path)) << "expected no " << path << ", got one";
}

void Scenario::ExpectUninstallerGone() {
    // Polls instead of checking once, because the deletion is done by a command that is still
    // running after the uninstaller has exited.
    EXPECT_TRUE(PollFor([] { return !Exists(InstalledUninstaller()); }))
        << "the uninstaller's own file is still there after it ended: " << InstalledUninstaller();
}

void Scenario::ExpectRecord(const std::string& filePath, const std::string& lngFile) {
    EXPECT_EQ(filePath, RecordValue(InstallationRecord::kFilePath)) << "FilePath";
    // The Language value is fixed rather than passed in, because the expected value is always
    // "English".
    EXPECT_EQ("English", RecordValue(InstallationRecord::kLanguage)) << "Language, as every run records it";
    EXPECT_EQ(lngFile, RecordValue(InstallationRecord::kLngFile)) << "LngFile";
}
