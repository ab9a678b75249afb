// An installation by setup and its removal by the uninstaller, as a user goes through them: the
// default installation, the removal of several editions at once, and an incomplete distribution.
#include "Scenario.h"

#include "InstallManifest.h"
#include "RegistryStore.h"
#include "ShellFolders.h"

namespace {

class InstallAndRemove : public Scenario {};

TEST_F(InstallAndRemove, TheDefaultInstallationIsRemovedByTheUninstallerItInstalled) {
    SetupAnswers answers;
    answers.pictures = {"setup-splash",         "setup-language",        "setup-folder",
                        "setup-progress-midway", "setup-progress-end",   "setup-message-desktop-question",
                        "setup-message-completed"};
    const SetupWalkResult setup = RunSetup(answers);
    ASSERT_EQ("", setup.stuck);
    EXPECT_EQ(0u, setup.exitCode);
    EXPECT_EQ(kDefaultFolder, setup.installFolder) << "the proposed folder";
    EXPECT_EQ(Texts({kDesktopQuestion, kCompletionNotice}), setup.messages);
    EXPECT_EQ(100, setup.progressAtEnd);
    EXPECT_EQ("Mendara for RAID 5 ( Demo ) is installed", setup.groupAtEnd);
    ExpectRecord(kDefaultFolder, "EnglishW.dat");
    ExpectCopies(kDefaultFolder, InstallManifest::kCount);
    ExpectShortcuts(kDefaultFolder);

    UninstallAnswers removal;
    removal.pictures = {"uninstall-one-edition", "uninstall-result"};
    const UninstallWalkResult uninstall = RunUninstaller(InstalledUninstaller(), removal);
    ASSERT_EQ("", uninstall.stuck);
    EXPECT_EQ(0u, uninstall.exitCode);
    EXPECT_EQ("Uninstalling Mendara for RAID 5 ( Demo ) ...", uninstall.label);
    EXPECT_EQ(Texts({kRemoved}), uninstall.messages);
    EXPECT_FALSE(Exists(kDefaultFolder)) << "the installation folder is still there";
    ExpectRecord("", "EnglishW.dat");  // the key stays, with an empty "FilePath"
    ExpectNoProgramShortcuts();
    ExpectNoUninstallShortcut();
    // Only an "Uninstall.lnk" of other installers takes the group folder with it.
    EXPECT_TRUE(Exists(ProgramGroup()) && FolderEntries(ProgramGroup()).empty()) << ProgramGroup();
    ExpectUninstallerGone();

    // A later run finds nothing to remove.
    UninstallAnswers later;
    later.pictures = {"uninstall-nothing-installed"};
    const UninstallWalkResult again = RunUninstaller(DistributionUninstaller(), later);
    ASSERT_EQ("", again.stuck);
    EXPECT_EQ(Texts({kNothingInstalled}), again.messages);
    EXPECT_EQ(0u, again.exitCode);
}

// An edition of the family as its own installer leaves it: a folder tree, a record and shortcut
// files, which the uninstaller deletes by name.
struct OtherEdition {
    const char* listText;
    const char* recordKey;
    const char* locationValue;
    const char* folder;
    const char* desktopShortcut;
    const char* groupShortcut;  // below the Programs folder
};

const OtherEdition kFatDemo{"Mendara for FAT (Demo)", "MendaraDemoFAT", "FilePath", "C:\\Program Files\\MendaraFAT",
                            "\\MendaraFAT.lnk", "\\Mendara\\MendaraFAT.lnk"};
const OtherEdition kCd{"Mendara for CD", "MNCDPath", "Path", "C:\\MendaraCD", "\\Mendara for CD.lnk",
                       "\\Mendara\\Mendara for CD.lnk"};

std::vector<std::string> Shortcuts(const OtherEdition& edition) {
    return {ShellFolders::Read(ShellFolders::kDesktop) + edition.desktopShortcut,
            ShellFolders::Read(ShellFolders::kPrograms) + edition.groupShortcut};
}

// Records the edition with `files` files in folders of a hundred.
void Record(const OtherEdition& edition, int files) {
    for (int i = 0; i < files; ++i) {
        const std::string folder = std::string(edition.folder) + "\\Data\\" + std::to_string(i / 100);
        if (i % 100 == 0) {
            ASSERT_TRUE(MakeFolders(folder)) << folder;
        }
        ASSERT_TRUE(WriteTextFile(folder + "\\" + std::to_string(i) + ".dat", "recovered data")) << folder;
    }
    RegistryStore::WriteString(HKEY_CLASSES_ROOT, edition.recordKey, edition.locationValue, edition.folder);
    for (const std::string& shortcut : Shortcuts(edition)) ASSERT_TRUE(WriteTextFile(shortcut, "shortcut")) << shortcut;
}

std::string Location(const OtherEdition& edition) {
    std::string location = "<no key>";
    RegistryStore::ReadString(HKEY_CLASSES_ROOT, edition.recordKey, edition.locationValue, location);
    return location;
}

// "All" of three editions: the one setup installed and two others, one of them large enough for
// the wait window to stay on the screen while they go.
TEST_F(InstallAndRemove, AllOfSeveralEditionsGoUnderTheWaitWindowAndThenTheUninstaller) {
    ASSERT_EQ("", RunSetup({}).stuck);
    ASSERT_NO_FATAL_FAILURE(Record(kFatDemo, 5000));
    ASSERT_NO_FATAL_FAILURE(Record(kCd, 10));

    UninstallAnswers removal;
    removal.choice = "All";
    removal.openAbout = true;
    removal.pictures = {"uninstall-several-editions", "uninstall-about", "uninstall-wait-window"};
    const UninstallWalkResult uninstall = RunUninstaller(InstalledUninstaller(), removal);
    ASSERT_EQ("", uninstall.stuck);
    EXPECT_EQ(0u, uninstall.exitCode);
    EXPECT_EQ("Select Mendara to Uninstall", uninstall.label);
    EXPECT_EQ(Texts({kFatDemo.listText, kCd.listText, "Mendara for RAID 5 ( Demo )", "All"}), uninstall.editions)
        << "the editions in the catalogue's order, then All";
    EXPECT_TRUE(uninstall.aboutOpened) << "the About box did not open from the system menu";
    EXPECT_TRUE(uninstall.waitWindowSeen) << "the wait window was not on the screen while the editions went";
    EXPECT_EQ(Texts({kRemoved}), uninstall.messages);

    for (const OtherEdition& edition : {kFatDemo, kCd}) {
        EXPECT_FALSE(Exists(edition.folder)) << edition.listText << ": expected no " << edition.folder << ", got one";
        EXPECT_EQ("", Location(edition)) << edition.listText << ": its record";
        for (const std::string& shortcut : Shortcuts(edition))
            EXPECT_FALSE(Exists(shortcut)) << edition.listText << ": expected no " << shortcut << ", got one";
    }
    EXPECT_FALSE(Exists(kDefaultFolder)) << "the installation folder is still there";
    ExpectRecord("", "EnglishW.dat");
    ExpectNoProgramShortcuts();
    ExpectNoUninstallShortcut();
    ExpectUninstallerGone();
}

// Without "MendaraHelp.chm" (entry 10) setup installs the ten entries before it, says that the
// installation is incomplete and records it; the uninstaller of the distribution removes it.
TEST_F(InstallAndRemove, AnIncompleteDistributionInstallsWhatItHasAndTheUninstallerRemovesIt) {
    LeaveOut({"MendaraHelp.chm"});
    SetupAnswers answers;
    answers.pictures = {"setup-progress-incomplete", "setup-message-incomplete"};
    const SetupWalkResult setup = RunSetup(answers);
    ASSERT_EQ("", setup.stuck);
    EXPECT_EQ(0u, setup.exitCode);
    EXPECT_EQ(Texts({kIncompleteMessage}), setup.messages);
    EXPECT_EQ(40, setup.progressAtEnd);
    EXPECT_EQ("Installation Not Completed Successfully", setup.groupAtEnd);
    ExpectRecord(kDefaultFolder, "EnglishW.dat");
    ExpectCopies(kDefaultFolder, 10);
    ExpectNoProgramShortcuts();
    ExpectNoUninstallShortcut();

    const UninstallWalkResult uninstall = RunUninstaller(DistributionUninstaller(), {});
    ASSERT_EQ("", uninstall.stuck);
    EXPECT_EQ("Uninstalling Mendara for RAID 5 ( Demo ) ...", uninstall.label);
    EXPECT_EQ(Texts({kRemoved}), uninstall.messages);
    EXPECT_FALSE(Exists(kDefaultFolder)) << "the installation folder is still there";
    ExpectRecord("", "EnglishW.dat");
}

}  // namespace
