// The 25 files that setup installs, in the order it installs them. Each name is the file's name
// in the distribution folder and in every destination.
#pragma once

#include <vector>

namespace InstallManifest {

constexpr int kCount = 25;
extern const char* const kFiles[kCount];

// Entries with a role of their own.
constexpr int kDeStripper = 0;        // "MNraid5DS.exe", target of "Mendara RAID5 De-Stripper"
constexpr int kProgram = 1;           // "MNraid5.exe", target of "Mendara RAID5"
constexpr int kFirstWindowsCopy = 3;  // entries 3 to 5 are also copied to the Windows folder
constexpr int kLastWindowsCopy = 5;
constexpr int kStagedCount = 10;      // entries 0 to 9 are removed from the staging folder
constexpr char kUninstaller[] = "UninstallMNRaid5.exe";  // Windows folder only, compared exactly
constexpr char kSystemFile[] = "unfixwmi.bat";           // also to the System folder, any letter case

enum class Destination { InstallFolder, WindowsFolder, SystemFolder };

// The folders that entry `index` is copied to, in the order of the copies.
std::vector<Destination> CopyDestinations(int index);

}  // namespace InstallManifest
