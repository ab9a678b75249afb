// The shortcuts that setup makes: the uninstaller's in the Start menu's program group while the
// files are copied, and the two program shortcuts on the desktop and in the Start menu after a
// complete copy. All run on the installation worker's thread.
#pragma once

#include <string>

// A program shortcut: its name (description, and file name before ".lnk") and the manifest
// entry it starts.
struct ProgramShortcut {
    const char* name;
    int entry;
};
extern const ProgramShortcut kProgramShortcuts[2];

// Saves a shell link named linkName in engineState.shortcutFolder with exactly these three
// properties. COM must be initialised on the calling thread. Failures leave no file and are not
// reported.
void WriteShortcut(const std::string& target, const std::string& linkName, const std::string& workingFolder,
                   const std::string& description);

// "Uninstall Raid5.lnk" in the Start menu's group "Mendara", starting the uninstaller that has
// just been copied into windowsFolder, in that folder.
void WriteUninstallShortcut(const std::string& windowsFolder);

// After a complete copy: asks whether the user wants the program shortcuts on the desktop,
// creates them on the desktop (moved to the all-users desktop where there is one) and in the
// Start menu, shows the completion notice, and on No then removes the desktop shortcuts it made.
// Stops after the question when the user has ended setup meanwhile.
void FinishInstallation();
