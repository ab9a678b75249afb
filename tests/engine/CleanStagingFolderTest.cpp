// The staging folder clean-up on a real C:\mnsetupdir.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CleanStagingFolder.h"
#include "EngineFixture.h"
#include "InstallManifest.h"
#include "Sandbox.h"

namespace {

const char kStaging[] = "C:\\mnsetupdir";

TEST(CleanStagingFolder, DeletesTheFourteenStagedFilesAndThenTheFolder) {
    REQUIRE_SANDBOXED_PREFIX();
    // The test refuses to start if the folder already exists, so it never deletes files it did not
    // write.
    ASSERT_FALSE(Exists(kStaging)) << kStaging << " is in the way";
    // The first ten manifest entries plus the four named files make up the fourteen staged files
    // that the test name counts.
    std::vector<std::string> staged(InstallManifest::kFiles, InstallManifest::kFiles + 10);
    for (const char* name : {"FendraEnglish.dat", "EncDncDF.dll", "ParseMSGNTFS.dll", "setup.exe"}) staged.push_back(name);

    struct Case {
        const char* what;
        std::vector<std::string> others;  // further files in the folder, which keep it
    } const cases[] = {
        {"only the fourteen files", {}},
        {"another manifest file as well", {"MendaraHelp.chm"}},
        {"a file of the user's as well", {"notes.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFolders(kStaging);
        for (const std::string& name : staged) WriteTextFile(std::string(kStaging) + "\\" + name, name);
        for (const std::string& name : c.others) WriteTextFile(std::string(kStaging) + "\\" + name, name);
        CleanStagingFolder();
        // The folder goes only when it held nothing but the fourteen files. Any other file,
        // whether a manifest entry or the user's, is kept and keeps the folder.
        EXPECT_EQ(!c.others.empty(), Exists(kStaging)) << "the folder's fate";
        EXPECT_EQ(c.others, FolderEntries(kStaging)) << "what is left in it";
        // Clears whatever is left, so the next case and the final call start without the folder.
        RemoveTree(kStaging);
    }

    CleanStagingFolder();  // no staging folder: nothing to do, nothing made
    EXPECT_FALSE(Exists(kStaging));
}

}  // namespace
