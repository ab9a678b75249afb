// The choices a user makes in setup, each carried to the end of the run: the folder picked with
// Browse, the language, and the ways out before anything is installed.
#include "Scenario.h"

#include "InstallManifest.h"
#include "InstallationRecord.h"

namespace {

const char kProduct[] = "\\Mendara for RAID 5 ( Demo )";

class SetupChoice : public Scenario {};

// The test puts the start folder into the dialog's hidden edit field, where a user's earlier pick
// would have left it; Browse opens the shell's folder browser with that folder selected, and the
// test confirms it.
TEST_F(SetupChoice, AFolderPickedWithBrowseGetsTheInstallation) {
    struct Case {
        const char* what;
        std::string browseTo;
        std::string selected;       // the browser's selected item
        bool productFolderExists;   // the installation folder is there before setup runs
    } const cases[] = {
        {"a new product folder under an existing folder", "C:\\Program Files\\Recovery", "Recovery", false},
        {"a folder whose product folder exists", "C:\\Apps", "Apps", true},
    };
    for (const Case& c : cases) {
        const std::string installFolder = c.browseTo + kProduct;
        const std::string usersFile = installFolder + "\\notes.txt";
        MakeFolders(c.browseTo);
        if (c.productFolderExists) {
            MakeFolders(installFolder);
            WriteTextFile(usersFile, "the user's own");
        }
        SetupAnswers answers;
        answers.browseTo = c.browseTo;
        if (c.productFolderExists) answers.pictures = {"setup-browse", "setup-folder-browsed"};
        const SetupWalkResult setup = RunSetup(answers);
        ASSERT_EQ("", setup.stuck) << c.what;
        EXPECT_EQ(0u, setup.exitCode) << c.what;
        EXPECT_EQ(c.selected, setup.browserSelection.item) << c.what << ": the browser's selection";
        EXPECT_EQ(installFolder, setup.installFolder) << c.what << ": the folder shown after Browse";
        ExpectRecord(installFolder, "EnglishW.dat");
        ExpectCopies(installFolder, InstallManifest::kCount);
        ExpectShortcuts(installFolder);
        EXPECT_EQ(c.productFolderExists, Exists(usersFile)) << c.what << ": " << usersFile;
    }
}

}  // namespace
