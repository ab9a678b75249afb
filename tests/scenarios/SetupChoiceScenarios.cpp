// The choices a user makes in setup, each carried to the end of the run: the folder picked with
// Browse and the language; and the ways a run ends before it has installed anything.
#include "Scenario.h"

#include "InstallManifest.h"
#include "InstallationRecord.h"
#include "RegistryStore.h"
#include "ResourceIds.h"

namespace {

const char kProduct[] = "\\Mendara for RAID 5 ( Demo )";
const char kStagingFolder[] = "C:\\mnsetupdir";

class SetupRun : public Scenario {
protected:
    // Starts setup from the distribution and waits through the splash for the language dialog.
    HWND StartToLanguageDialog(ProgramRun& setup) {
        if (!setup.Start(std::string(kDistribution) + "setup.exe", kDistribution)) {
            ADD_FAILURE() << setup.error();
            return nullptr;
        }
        HWND language = WaitForLanguageDialog(setup.Id());
        EXPECT_NE(nullptr, language) << "no language dialog";
        return language;
    }

    // Nothing was installed: the record holds what the run wrote at its start, and no file or
    // shortcut of the product is anywhere.
    void ExpectNothingInstalled() {
        ExpectRecord(StartFilePath(), "<absent>");
        ExpectCopies(kDefaultFolder, 0);
        ExpectNoProgramShortcuts();
        ExpectNoUninstallShortcut();
    }
};

// The test puts the start folder into the dialog's hidden edit field, where a user's earlier pick
// would have left it; Browse opens the shell's folder browser with that folder selected, and the
// test confirms it.
TEST_F(SetupRun, AFolderPickedWithBrowseGetsTheInstallation) {
    struct Case {
        const char* what;
        std::string browseTo;
        std::string selected;       // the browser's selected item
        bool productFolderExists;   // the installation folder is there before setup runs
    } const cases[] = {
        {"a folder whose product folder exists", "C:\\Apps", "Apps", true},
        {"a new product folder under an existing folder", "C:\\Program Files\\Recovery", "Recovery", false},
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
        ASSERT_EQ(installFolder, setup.installFolder) << c.what << ": the folder shown after Browse";
        ExpectRecord(installFolder, "EnglishW.dat");
        ExpectCopies(installFolder, InstallManifest::kCount);
        ExpectShortcuts(installFolder);
        EXPECT_EQ(c.productFolderExists, Exists(usersFile)) << c.what << ": " << usersFile;
    }
}

// Runs after the first meet an installation and replace it.
TEST_F(SetupRun, EachLanguageIsRecordedAsItsLanguageFile) {
    for (const char* language : {"Dutch", "English", "French", "German"}) {
        SetupAnswers answers;
        answers.language = language;
        const SetupWalkResult setup = RunSetup(answers);
        ASSERT_EQ("", setup.stuck) << language;
        EXPECT_EQ(std::string(language) + "W.dat", RecordValue(InstallationRecord::kLngFile)) << language;
        EXPECT_EQ("English", RecordValue(InstallationRecord::kLanguage)) << language << ": as every run records it";
        EXPECT_EQ(kDefaultFolder, RecordValue(InstallationRecord::kFilePath)) << language;
    }
}

// Exit in the language dialog, or quitting in the folder dialog (No first, then Yes): setup ends
// with nothing installed; quitting also clears the staging folder.
TEST_F(SetupRun, LeavingBeforeTheInstallationInstallsNothing) {
    for (const bool quitInFolderDialog : {false, true}) {
        const char* what = quitInFolderDialog ? "quit in the folder dialog" : "Exit in the language dialog";
        ASSERT_TRUE(MakeFolders(kStagingFolder));
        ASSERT_TRUE(WriteTextFile(std::string(kStagingFolder) + "\\step1.BMP", "staged"));
        ProgramRun setup;
        HWND language = StartToLanguageDialog(setup);
        ASSERT_NE(nullptr, language) << what;
        if (!quitInFolderDialog) {
            PressButton(language, IDCANCEL);
        } else {
            PressButton(language, IDOK);
            HWND folder = WaitForFolderDialog(setup.Id());
            ASSERT_NE(nullptr, folder) << what << ": no folder dialog";
            PressCloseBox(folder);
            HWND question = WaitForSetupMessage(setup.Id());
            ASSERT_NE(nullptr, question) << what << ": no question";
            EXPECT_EQ("Do you want to quit from Setup?" + std::string(25, ' '), MessageBoxText(question));
            SaveWindowPicture(question, "setup-quit-question");
            PressButton(question, IDNO);
            ASSERT_TRUE(WaitForWindowGone(question)) << what;
            EXPECT_TRUE(IsWindowVisible(folder)) << what << ": No closed the folder dialog";
            EXPECT_EQ(kDefaultFolder, ItemText(folder, IDC_FOLDER_TEXT)) << what << ": No changed the folder";

            PressCloseBox(folder);
            question = WaitForSetupMessage(setup.Id());
            ASSERT_NE(nullptr, question) << what << ": no question the second time";
            PressButton(question, IDYES);
        }
        DWORD exitCode = 1;
        ASSERT_TRUE(setup.WaitForExit(10000, exitCode)) << what << ": setup did not end";
        EXPECT_EQ(0u, exitCode) << what;
        ExpectNothingInstalled();
        EXPECT_FALSE(Exists(kDefaultFolder)) << what << ": the installation folder was made";
        EXPECT_EQ(!quitInFolderDialog, Exists(kStagingFolder)) << what << ": the staging folder";
    }
}

TEST_F(SetupRun, EscapeDuringTheCopyEndsSetupWithoutRecordingTheInstallation) {
    ProgramRun setup;
    HWND language = StartToLanguageDialog(setup);
    ASSERT_NE(nullptr, language);
    PressButton(language, IDOK);
    HWND folder = WaitForFolderDialog(setup.Id());
    ASSERT_NE(nullptr, folder) << "no folder dialog";
    PressButton(folder, IDOK);
    HWND progress = WaitForProgressDialog(setup.Id());
    ASSERT_NE(nullptr, progress) << "no progress dialog";
    HWND bar = GetDlgItem(progress, IDC_PROGRESS_BAR);
    ASSERT_TRUE(PollFor([&] { return ProgressPosition(bar) >= 20; })) << "the copy did not get going";

    PressKey(progress, VK_ESCAPE);
    DWORD exitCode = 1;
    ASSERT_TRUE(setup.WaitForExit(20000, exitCode)) << "setup did not end";
    EXPECT_EQ(0u, exitCode) << "setup did not end normally";
    ExpectRecord(StartFilePath(), "<absent>");
    const size_t copied = FolderEntries(kDefaultFolder).size();
    EXPECT_GT(copied, 0u) << "nothing was copied before Escape";
    EXPECT_LT(copied, 24u) << "everything was copied: Escape did not stop the copy";
    ExpectNoProgramShortcuts();
}

TEST_F(SetupRun, AWindows98SystemIsRefused) {
    // Wine reports Windows 98 to the programs started from now on (the prefix is this scenario's own).
    RegistryStore::WriteString(HKEY_CURRENT_USER, "Software\\Wine", "Version", "win98");
    SetupAnswers answers;
    answers.pictures = {"setup-message-refusal"};
    const SetupWalkResult setup = RunSetup(answers);
    ASSERT_EQ("", setup.stuck);
    EXPECT_EQ(0u, setup.exitCode);
    EXPECT_EQ(Texts({"Mendara for RAID 5 can be installed only on NT/2k/XP/2K3 systems"}), setup.messages);
    ExpectNothingInstalled();
    EXPECT_TRUE(FolderEntries(kDefaultFolder).empty()) << "something was copied into " << kDefaultFolder;
}

}  // namespace
