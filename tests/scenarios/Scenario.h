// What the install-and-remove scenarios share: the demo distribution on the empty drive R:, setup
// run from there as from a CD, the installed uninstaller, and what an installation leaves in the
// prefix read back. Each scenario runs in a prefix of its own, so none cleans up after itself.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "SetupWalk.h"
#include "UninstallWalk.h"

inline constexpr char kDistribution[] = "R:\\";
inline constexpr char kDefaultFolder[] = "C:\\Program Files\\Mendara for RAID 5 ( Demo )";

// What the demo distribution's message library says at the end of an installation.
inline constexpr char kDesktopQuestion[] = "Do you want shortcuts to Mendara for RAID 5 ( Demo ) on your desktop?";
inline constexpr char kCompletionNotice[] =
    "Mendara for RAID 5 ( Demo ) has been installed successfully. You can start it from the Start menu.";
inline constexpr char kOverwriteQuestion[] =
    "Mendara for RAID 5 ( Demo ) is already installed in this folder. Click OK to replace the installed files, "
    "or Cancel to quit Setup.";
inline constexpr char kIncompleteMessage[] =
    "Some files could not be installed, so Mendara for RAID 5 ( Demo ) is not installed completely. Make sure "
    "that the setup files are complete and that you may write to the installation folder, then run Setup again.";
// What the uninstaller says.
inline constexpr char kRemoved[] = "Selected  Product Removed Successfully";
inline constexpr char kNothingInstalled[] = "Mendara for Windows already uninstalled";

using Texts = std::vector<std::string>;

// "FilePath" as every run of setup records it at its start.
std::string StartFilePath();
// The uninstaller that setup puts into the Windows folder, and the one on the distribution.
std::string InstalledUninstaller();
std::string DistributionUninstaller();
// The Start menu's program group of the current user.
std::string ProgramGroup();

class Scenario : public testing::Test {
protected:
    // A sandboxed prefix with the whole distribution on R:.
    void SetUp() override;

    // Removes files from the distribution on R:.
    void LeaveOut(const std::vector<std::string>& entries);
    // Runs R:\setup.exe in R:\ from its start to its end with the answers given.
    SetupWalkResult RunSetup(const SetupAnswers& answers);
    // Runs an uninstaller (in its own folder, as its shortcut starts it) to its end.
    UninstallWalkResult RunUninstaller(const std::string& program, const UninstallAnswers& answers);

    // The first `handled` entries of the manifest are in their destinations, each a copy of the
    // distribution's file; the others are in none of them.
    void ExpectCopies(const std::string& installFolder, int handled);
    // The program shortcuts on the desktop and in the Start menu's group, and the uninstaller's.
    void ExpectShortcuts(const std::string& installFolder);
    void ExpectNoProgramShortcuts();
    void ExpectNoUninstallShortcut();
    // The uninstaller's own file, deleted by the command it starts as it ends.
    void ExpectUninstallerGone();
    // FilePath, Language and LngFile of the record ("<absent>" where missing).
    void ExpectRecord(const std::string& filePath, const std::string& lngFile);
};
