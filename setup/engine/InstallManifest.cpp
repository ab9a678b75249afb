/*
 * Lists the files setup installs, by index, and decides which folders each one is copied to. The
 * installation worker walks kFiles from index 0 upward and asks CopyDestinations for every entry.
 */
#include "InstallManifest.h"

#include <string.h>

namespace InstallManifest {

// The order must match the header's index constants: 0 and 1 are the shortcut targets, 3 to 5 get
// a Windows copy, and 0 to 9 are staged. Reordering the list changes which files those roles name.
const char* const kFiles[kCount] = {
    "MNraid5DS.exe",           // 0
    "MNraid5.exe",             // 1
    "AVI.avi",                 // 2
    "step1.BMP",               // 3
    "step1a.bmp",              // 4
    "step2.bmp",               // 5
    "step2a.bmp",              // 6
    "step3.bmp",               // 7
    "step4.bmp",               // 8
    "step5.bmp",               // 9
    "MendaraHelp.chm",         // 10
    "ParseMSGRW5.dll",         // 11
    "UninstallMNRaid5.exe",    // 12
    "RepairWMI.exe",           // 13
    "unfixwmi.bat",            // 14
    "EnglishA.dat",            // 15
    "DutchA.dat",              // 16
    "FrenchA.dat",             // 17
    "GermanA.dat",             // 18
    "EnglishW.dat",            // 19
    "DutchW.dat",              // 20
    "FrenchW.dat",             // 21
    "GermanW.dat",             // 22
    "MNParseMsgA.dll",         // 23
    "MNParseMSGW.dll",         // 24
};

// Name tests come before the index range. Index 12 goes to the Windows folder only, index 14 goes
// to System and then Install, and index 4 goes to Install and then Windows. index must lie in 0 to
// kCount-1, and it is not checked.
std::vector<Destination> CopyDestinations(int index) {
    const char* entry = kFiles[index];
    if (strcmp(entry, kUninstaller) == 0) return {Destination::WindowsFolder};
    if (_stricmp(entry, kSystemFile) == 0) return {Destination::SystemFolder, Destination::InstallFolder};
    if (index >= kFirstWindowsCopy && index <= kLastWindowsCopy)
        return {Destination::InstallFolder, Destination::WindowsFolder};
    return {Destination::InstallFolder};
}

}  // namespace InstallManifest
