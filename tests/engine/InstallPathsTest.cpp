// The engine's pure computations: paths, the manifest's destinations and the progress arithmetic.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "InstallManifest.h"
#include "InstallPaths.h"
#include "InstallWorker.h"

namespace {

using InstallManifest::Destination;

TEST(InstallPaths, JoinsFoldersAndNamesWithOneBackslash) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
        const char* withBackslash;
    } const cases[] = {
        {"C:\\Program Files\\Mendara for RAID 5 ( Demo )", "MNraid5.exe",
         "C:\\Program Files\\Mendara for RAID 5 ( Demo )\\MNraid5.exe",
         "C:\\Program Files\\Mendara for RAID 5 ( Demo )\\"},
        {"D:\\", "MNraid5.exe", "D:\\MNraid5.exe", "D:\\"},
        {"C:\\Mendara\\", "step1.BMP", "C:\\Mendara\\step1.BMP", "C:\\Mendara\\"},
        {"\\\\server\\share", "a.dat", "\\\\server\\share\\a.dat", "\\\\server\\share\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.joined, JoinPath(c.folder, c.name)) << "folder \"" << c.folder << "\"";
        EXPECT_EQ(c.withBackslash, WithTrailingBackslash(c.folder)) << "folder \"" << c.folder << "\"";
    }
}

TEST(InstallPaths, SourcePathsAlwaysGetABackslash) {
    EXPECT_EQ("C:\\mnsetupdir\\MNraid5.exe", SourcePath("C:\\mnsetupdir", "MNraid5.exe"));
    EXPECT_EQ("D:\\\\MNraid5.exe", SourcePath("D:\\", "MNraid5.exe")) << "a distribution at a drive root";
}

// Only the desktop's first character, its drive letter, is used; the rest of the desktop path does
// not matter.
TEST(InstallPaths, AllUsersDesktopIsOnTheDesktopsDrive) {
    struct Case {
        const char* desktop;
        const char* allUsers;
    } const cases[] = {
        {"C:\\users\\root\\Desktop", "C:\\Documents and Settings\\All Users\\Desktop"},
        {"E:\\Profiles\\ann\\Desktop", "E:\\Documents and Settings\\All Users\\Desktop"},
        {"", ""},  // no desktop known, no folder made up
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.allUsers, AllUsersDesktop(c.desktop)) << "desktop \"" << c.desktop << "\"";
}

// Every entry goes only to the installation folder, except four cases. Rows 3 to 5 also go to the
// Windows folder. UninstallMNRaid5.exe goes there alone. unfixwmi.bat goes to the System folder,
// then the installation folder. The order of destinations is compared too.
TEST(InstallManifest, CopiesEachEntryToTheDestinationsOfItsRow) {
    const std::vector<Destination> installOnly{Destination::InstallFolder};
    for (int i = 0; i < InstallManifest::kCount; ++i) {
        const std::string entry = InstallManifest::kFiles[i];
        std::vector<Destination> expected = installOnly;
        if (i >= 3 && i <= 5) expected = {Destination::InstallFolder, Destination::WindowsFolder};
        if (entry == "UninstallMNRaid5.exe") expected = {Destination::WindowsFolder};
        if (entry == "unfixwmi.bat") expected = {Destination::SystemFolder, Destination::InstallFolder};
        EXPECT_EQ(expected, InstallManifest::CopyDestinations(i)) << "entry " << i << " \"" << entry << "\"";
    }
    // These lines pin the indices that the expectations above rely on.
    EXPECT_STREQ("step1.BMP", InstallManifest::kFiles[3]);
    EXPECT_STREQ("step2.bmp", InstallManifest::kFiles[5]);
    EXPECT_STREQ("UninstallMNRaid5.exe", InstallManifest::kFiles[12]);
    EXPECT_STREQ("unfixwmi.bat", InstallManifest::kFiles[14]);
}

// Each step is a twenty-fifth of the bar, 4 percent: step 13 gives 52, and step 25 gives 100.
TEST(InstallWorker, ProgressIsAPercentageOfTwentyFiveEntries) {
    struct Case {
        int step;
        int percent;
        const char* text;
    } const cases[] = {
        {0, 0, "0 %"}, {1, 4, "4 %"}, {10, 40, "40 %"}, {13, 52, "52 %"}, {24, 96, "96 %"}, {25, 100, "100 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.percent, ProgressPercent(c.step)) << "step " << c.step;
        // The text is the number, a space and a percent sign.
        EXPECT_EQ(c.text, PercentText(ProgressPercent(c.step))) << "step " << c.step;
    }
}

}  // namespace
