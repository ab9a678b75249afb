// uninstall end to end: a copy of the built program runs in the sandboxed prefix against real
// installation records, folder trees and shortcut files, and is worked from outside as a user
// would work it. The program deletes its own file, so each test runs a fresh copy.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BuildTree.h"
#include "InstallationRecord.h"
#include "ProgramDriver.h"
#include "RegistryStore.h"
#include "ResourceIds.h"
#include "UninstallFixtures.h"

namespace {

// Captions used to find the program's windows: the edition dialog and its message boxes; kSuccess
// is compared character for character, including its double space.
const char kDialogCaption[] = "Uninstall Mendara for Windows";
const char kMessageCaption[] = "Mendara";
const char kSuccess[] = "Selected  Product Removed Successfully";
// Every wait for a window or for the program to exit gives up after 20 seconds.
const DWORD kWaitMs = 20000;

// What an installer leaves of an edition: its folder tree, record and shortcuts.
struct Installed {
    ProductEdition edition;
    std::string folder;
    std::vector<std::string> shortcuts;
    // ExpectUntouched checks this one file rather than the whole folder.
    std::string witness;  // a file in the folder
};

// Each test copies the built uninstaller into its own scratch folder, because a full removal
// deletes the program file; installed editions go into a second scratch folder.
class UninstallProgram : public EditionsTest {
protected:
    void SetUp() override {
        EditionsTest::SetUp();
        // After a fatal failure in the base SetUp the scratch folders and program copy are not
        // made, and gtest then skips the test body.
        if (HasFatalFailure()) return;
        programFolder_ = std::make_unique<ScratchFolder>("Program");
        installs_ = std::make_unique<ScratchFolder>("Installed");
        program_ = programFolder_->path() + "\\UninstallMNRaid5.exe";
        const std::string built = BuildPath("uninstall/UninstallMNRaid5.exe");
        ASSERT_TRUE(CopyFileA(built.c_str(), program_.c_str(), FALSE)) << "copying " << built;
    }

    void TearDown() override {
        // The program is killed first so that no running copy still holds files when the base
        // TearDown and the scratch folders delete them.
        run_.Kill();
        EditionsTest::TearDown();
        installs_.reset();
        programFolder_.reset();
    }

    Installed Install(ProductEdition edition) {
        const EditionRow& row = EditionCatalog::Row(edition);
        // Each edition's folder is named after its record key, so editions installed in the same
        // test never share a folder.
        const std::string folder = installs_->path() + "\\" + row.recordKey;
        Installed installed{edition, folder, {}, folder + "\\Help\\guide.txt"};
        EXPECT_TRUE(MakeTree(installed.folder, {"Program.exe", "Help\\guide.txt", "Images\\English\\splash.bmp"}));
        WriteRecord(row, installed.folder);
        // Shortcuts point at the installed Program.exe, as an installer's shortcuts would.
        installed.shortcuts = MakeShortcuts(row, installed.folder + "\\Program.exe");
        return installed;
    }

    // The uninstaller's own Start-menu entries, as setup (and other installers) leave them.
    std::string MakeOwnEntry(const char* name) {
        // These point at the copied uninstaller and are queued for deletion, so a test can check
        // whether the program removed them itself.
        return MakeShortcutFile(programs_ + name, program_);
    }

    void ExpectRemoved(const Installed& installed) {
        const char* name = EditionCatalog::Row(installed.edition).listText;
        EXPECT_FALSE(Exists(installed.folder)) << name << ": folder left";
        for (const std::string& path : installed.shortcuts) EXPECT_FALSE(Exists(path)) << name << ": shortcut left: " << path;
        bool keyExists = false;
        // Removal means the location value reads back empty while the key itself remains; a key
        // that was deleted fails the check that follows.
        EXPECT_EQ("", ReadRecord(EditionCatalog::Row(installed.edition), keyExists)) << name << ": record not emptied";
        EXPECT_TRUE(keyExists) << name << ": the record's key went";
    }

    void ExpectUntouched(const Installed& installed) {
        const char* name = EditionCatalog::Row(installed.edition).listText;
        EXPECT_TRUE(Exists(installed.witness)) << name << ": " << installed.witness << " went";
        for (const std::string& path : installed.shortcuts) EXPECT_TRUE(Exists(path)) << name << ": shortcut went: " << path;
        bool keyExists = false;
        // An untouched record still holds the folder path that Install wrote.
        EXPECT_EQ(installed.folder, ReadRecord(EditionCatalog::Row(installed.edition), keyExists)) << name << ": record changed";
    }

    HWND StartAndWaitForDialog() {
        // On failure this records the error and returns null, so every caller asserts on the
        // result before using it.
        if (!run_.Start(program_, programFolder_->path())) {
            ADD_FAILURE() << run_.error();
            return nullptr;
        }
        HWND dialog = WaitForDialog(run_.Id(), kDialogCaption, kWaitMs);
        EXPECT_NE(nullptr, dialog) << "no \"" << kDialogCaption << "\" dialog";
        return dialog;
    }

    // Proceed, then the message that ends the run; its text.
    std::string ProceedAndAnswer(HWND dialog) {
        // IDOK is the Proceed button; the message box that follows is found by kMessageCaption,
        // and its text is read before pressing OK closes it.
        PressButton(dialog, IDOK);
        HWND box = WaitForDialog(run_.Id(), kMessageCaption, kWaitMs);
        if (!box) {
            ADD_FAILURE() << "no \"" << kMessageCaption << "\" message after Proceed";
            return {};
        }
        const std::string text = MessageBoxText(box);
        PressButton(box, IDOK);
        return text;
    }

    void ExpectEndsWithZero() {
        // exitCode starts at 1 so that a wait which never fills it in cannot pass as a zero exit.
        DWORD exitCode = 1;
        ASSERT_TRUE(run_.WaitForExit(kWaitMs, exitCode)) << "the program did not end";
        EXPECT_EQ(0u, exitCode);
    }

    std::vector<std::string> ListedEntries(HWND dialog) {
        std::vector<std::string> entries;
        HWND list = GetDlgItem(dialog, IDC_EDITION_LIST);
        // Items are read in list order, so the tests compare the exact order the program shows.
        for (int i = 0; i < ComboCount(list); ++i) entries.push_back(ComboItem(list, i));
        return entries;
    }

    std::string program_;
    std::unique_ptr<ScratchFolder> programFolder_;
    std::unique_ptr<ScratchFolder> installs_;
    ProgramRun run_;
};

using Entries = std::vector<std::string>;

TEST_F(UninstallProgram, WithNothingInstalledSaysSoAndEnds) {
    // A key whose location is empty (left by an earlier removal) and one too long to read.
    WriteRecord(EditionCatalog::Row(ProductEdition::RWD5), "");
    WriteRecord(EditionCatalog::Row(ProductEdition::OrgFAT), "C:\\" + std::string(300, 'M'));

    ASSERT_TRUE(run_.Start(program_, programFolder_->path())) << run_.error();
    // With no readable location the program goes straight to the message box, and the edition
    // dialog must never appear.
    HWND box = WaitForDialog(run_.Id(), kMessageCaption, kWaitMs);
    ASSERT_NE(nullptr, box) << "no message";
    EXPECT_EQ("Mendara for Windows already uninstalled", MessageBoxText(box));
    // #32770 is the window class of standard dialog boxes.
    EXPECT_EQ(nullptr, FindTopWindow(run_.Id(), "#32770", kDialogCaption)) << "the dialog was shown";
    PressButton(box, IDOK);
    ExpectEndsWithZero();
    // With nothing removed, the uninstaller keeps its own file.
    EXPECT_TRUE(Exists(program_)) << "the uninstaller deleted itself with nothing removed";
}

TEST_F(UninstallProgram, OneEditionIsConfirmedRemovedAndTheUninstallerGoes) {
    const Installed raid = Install(ProductEdition::RWD5);
    // A language value under the general installation record is written so the test can check that
    // removing an edition leaves it in place.
    RegistryStore::WriteString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage, "English");
    const std::string ownEntry = MakeOwnEntry(EditionCatalog::kUninstallShortcut);

    HWND dialog = StartAndWaitForDialog();
    ASSERT_NE(nullptr, dialog);
    // With a single edition the label names it, and the hidden list still holds that edition,
    // selected.
    EXPECT_EQ("Uninstalling Mendara for RAID 5 ( Demo ) ...", ItemText(dialog, IDC_SELECT_LABEL));
    EXPECT_TRUE(ItemVisible(dialog, IDC_SELECT_LABEL));
    EXPECT_FALSE(ItemVisible(dialog, IDC_EDITION_LIST)) << "the list of one edition is shown";
    EXPECT_EQ(Entries({"Mendara for RAID 5 ( Demo )"}), ListedEntries(dialog));
    EXPECT_EQ(0, ComboSelection(GetDlgItem(dialog, IDC_EDITION_LIST)));

    EXPECT_EQ(kSuccess, ProceedAndAnswer(dialog));
    ExpectEndsWithZero();

    ExpectRemoved(raid);
    std::string language;
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage, language);
    EXPECT_EQ("English", language);
    EXPECT_FALSE(Exists(ownEntry)) << "the uninstaller's Start-menu entry stayed";
    // Only the uninstaller's own entry is made here, not the group's uninstall shortcut, so the
    // group folder must survive.
    EXPECT_TRUE(FolderExists(group_)) << "the group went although \"Uninstall.lnk\" was not there";
    // The file is polled for, since it can disappear after the program has already ended.
    EXPECT_TRUE(PollFor([&] { return !Exists(program_); })) << "the uninstaller's file is still there: " << program_;
}

TEST_F(UninstallProgram, SeveralEditionsAreListedAndOnlyTheChosenOneGoes) {
    const Installed raid = Install(ProductEdition::RWD5);
    const Installed fat = Install(ProductEdition::OrgFAT);
    const Installed cd = Install(ProductEdition::CD);
    const std::string ownEntry = MakeOwnEntry(EditionCatalog::kUninstallShortcut);

    HWND dialog = StartAndWaitForDialog();
    ASSERT_NE(nullptr, dialog);
    // The expected order is FAT, CD, RAID 5 even though they were installed as RAID 5, FAT, CD;
    // All comes last.
    EXPECT_EQ(Entries({"Mendara for FAT", "Mendara for CD", "Mendara for RAID 5 ( Demo )", "All"}), ListedEntries(dialog));
    HWND list = GetDlgItem(dialog, IDC_EDITION_LIST);
    EXPECT_EQ(0, ComboSelection(list)) << "the first found edition is not selected";
    EXPECT_TRUE(ItemVisible(dialog, IDC_EDITION_LIST));
    EXPECT_EQ("Select Mendara to Uninstall", ItemText(dialog, IDC_SELECT_LABEL));
    EXPECT_TRUE(ItemVisible(dialog, IDC_SELECT_LABEL));

    // Only the entry selected when Proceed is pressed counts.
    ASSERT_EQ(2, SelectComboItem(list, 2));
    // Index 1 is Mendara for CD, selected after index 2 so that only the last selection should
    // count.
    ASSERT_EQ(1, SelectComboItem(list, 1));
    EXPECT_EQ(kSuccess, ProceedAndAnswer(dialog));
    ExpectEndsWithZero();

    ExpectRemoved(cd);
    ExpectUntouched(fat);
    ExpectUntouched(raid);
    EXPECT_TRUE(Exists(ownEntry)) << "the uninstaller's entry went while editions remain";
    // Two editions remain, so both the uninstaller's entry and its file must still be there.
    EXPECT_TRUE(Exists(program_)) << "the uninstaller deleted itself while editions remain";

    // The next run lists what is left.
    dialog = StartAndWaitForDialog();
    // A second run of the same copy finds only the remaining records.
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(Entries({"Mendara for FAT", "Mendara for RAID 5 ( Demo )", "All"}), ListedEntries(dialog));
    PressButton(dialog, IDCANCEL);
    ExpectEndsWithZero();
}

TEST_F(UninstallProgram, AllRemovesEveryEditionAndThenTheUninstaller) {
    const Installed raid = Install(ProductEdition::RWD5);
    const Installed ntfs = Install(ProductEdition::DemoNTFS);
    const Installed fat = Install(ProductEdition::OrgFAT);
    const std::string ownEntry = MakeOwnEntry(EditionCatalog::kUninstallShortcut);
    // Both the uninstaller's entry and the group's uninstall shortcut exist, so the emptied group
    // can be removed.
    const std::string groupEntry = MakeOwnEntry(EditionCatalog::kGroupUninstallShortcut);

    HWND dialog = StartAndWaitForDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(Entries({"Mendara for FAT", "Mendara for FAT / NTFS (Demo)", "Mendara for RAID 5 ( Demo )", "All"}),
              ListedEntries(dialog));
    // Index 3 is All, which follows the three editions.
    ASSERT_EQ(3, SelectComboItem(GetDlgItem(dialog, IDC_EDITION_LIST), 3));
    EXPECT_EQ(kSuccess, ProceedAndAnswer(dialog));
    ExpectEndsWithZero();

    ExpectRemoved(fat);
    ExpectRemoved(ntfs);
    ExpectRemoved(raid);
    EXPECT_FALSE(Exists(ownEntry));
    EXPECT_FALSE(Exists(groupEntry));
    EXPECT_FALSE(Exists(group_)) << "the emptied program group stayed";
    // The file is polled for, as it can disappear only after the program ends.
    EXPECT_TRUE(PollFor([&] { return !Exists(program_); })) << "the uninstaller's file is still there: " << program_;
}

TEST_F(UninstallProgram, CancelEscapeAndTheCloseBoxChangeNothing) {
    const Installed raid = Install(ProductEdition::RWD5);
    const Installed linux = Install(ProductEdition::DemoLinux);
    const std::string ownEntry = MakeOwnEntry(EditionCatalog::kUninstallShortcut);
    struct Case {
        const char* what;
        void (*close)(HWND);
    } const cases[] = {
        {"Cancel", [](HWND dialog) { PressButton(dialog, IDCANCEL); }},
        {"Esc", [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }},
        {"close box", [](HWND dialog) { PressCloseBox(dialog); }},
    };
    // Each case closes the dialog in one way, and the same program copy is then started again for
    // the next case.
    for (const Case& c : cases) {
        HWND dialog = StartAndWaitForDialog();
        ASSERT_NE(nullptr, dialog) << c.what;
        c.close(dialog);
        DWORD exitCode = 1;
        ASSERT_TRUE(run_.WaitForExit(kWaitMs, exitCode)) << c.what << ": the program did not end";
        EXPECT_EQ(0u, exitCode) << c.what;
        // No message box after closing means no removal was attempted.
        EXPECT_EQ(nullptr, FindTopWindow(run_.Id(), "#32770", kMessageCaption)) << c.what;
        ExpectUntouched(raid);
        ExpectUntouched(linux);
        EXPECT_TRUE(Exists(ownEntry)) << c.what;
        EXPECT_TRUE(Exists(program_)) << c.what;
    }
}

TEST_F(UninstallProgram, TheAboutBoxOpensFromTheSystemMenu) {
    Install(ProductEdition::Macintosh);
    HWND dialog = StartAndWaitForDialog();
    ASSERT_NE(nullptr, dialog);

    // The About command is sent through the dialog's system menu.
    ChooseSystemCommand(dialog, IDM_ABOUT);
    HWND about = WaitForDialog(run_.Id(), "About Uninstall", kWaitMs);
    ASSERT_NE(nullptr, about) << "no About box";
    EXPECT_NE(nullptr, FindWindowExA(about, nullptr, "Static", "Uninstall Version 1.0"));
    EXPECT_EQ(dialog, GetWindow(about, GW_OWNER)) << "the About box is not owned by the dialog";
    PressButton(about, IDOK);
    EXPECT_TRUE(WaitForWindowGone(about, kWaitMs)) << "the About box stayed after OK";
    // Closing the About box must leave the edition dialog open, which is then cancelled.
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog went with the About box";

    PressButton(dialog, IDCANCEL);
    ExpectEndsWithZero();
}

TEST_F(UninstallProgram, WhatCannotBeRemovedIsReportedAndKept) {
    // One edition recorded in the Desktop folder, which must never be emptied, and one whose
    // folder holds a file in use.
    const std::string marker = desktop_ + "\\MendaraMarker.txt";
    // The marker gives the Desktop edition a file to act as witness and as its shortcut target.
    ASSERT_TRUE(WriteTextFile(marker));
    DeleteAtEnd(marker);
    const Installed onDesktop{ProductEdition::DemoFAT, desktop_,
                              MakeShortcuts(EditionCatalog::Row(ProductEdition::DemoFAT), marker), marker};
    // This edition's record points at the Desktop folder itself.
    WriteRecord(EditionCatalog::Row(ProductEdition::DemoFAT), desktop_);
    const Installed raid = Install(ProductEdition::RWD5);
    const std::string held = raid.witness;
    // Opening with share mode 0 blocks every other open of guide.txt while inUse is held, so the
    // program cannot delete it.
    FileHandle inUse(CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_NE(INVALID_HANDLE_VALUE, inUse.Get());
    const std::string ownEntry = MakeOwnEntry(EditionCatalog::kUninstallShortcut);
    const std::string groupEntry = MakeOwnEntry(EditionCatalog::kGroupUninstallShortcut);

    HWND dialog = StartAndWaitForDialog();
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(Entries({"Mendara for FAT (Demo)", "Mendara for RAID 5 ( Demo )", "All"}), ListedEntries(dialog));
    // Index 2 is All, after DemoFAT and RAID 5.
    ASSERT_EQ(2, SelectComboItem(GetDlgItem(dialog, IDC_EDITION_LIST), 2));
    const std::string report = ProceedAndAnswer(dialog);
    ExpectEndsWithZero();

    // Each edition's part of the report names the edition, its folder and why it stayed; both
    // parts are searched for as substrings, in either order.
    for (const std::string& expected :
         {"Mendara for FAT (Demo)\nFolder: " + desktop_ + "\nNothing was removed: the folder is, or contains, a protected",
          "Mendara for RAID 5 ( Demo )\nFolder: " + raid.folder + "\nSome files or folders could not be removed: they are in use"})
        EXPECT_NE(std::string::npos, report.find(expected)) << "missing: " << expected << "\nin:\n" << report;
    EXPECT_EQ(std::string::npos, report.find(kSuccess)) << report;

    ExpectUntouched(onDesktop);
    bool keyExists = false;
    // RAID 5's folder is only partly removed, so its record keeps the folder path.
    EXPECT_EQ(raid.folder, ReadRecord(EditionCatalog::Row(ProductEdition::RWD5), keyExists)) << "the record of a folder still there went";
    EXPECT_TRUE(Exists(held));
    EXPECT_TRUE(Exists(ownEntry)) << "the uninstaller removed its entry although editions remain";
    EXPECT_TRUE(Exists(groupEntry));
    EXPECT_TRUE(Exists(program_)) << "the uninstaller deleted itself although editions remain";

    // Both stay listed for a later run.
    inUse.Reset();
    // The held file has been released, and both editions are still listed on this run.
    dialog = StartAndWaitForDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(Entries({"Mendara for FAT (Demo)", "Mendara for RAID 5 ( Demo )", "All"}), ListedEntries(dialog));
    PressButton(dialog, IDCANCEL);
    ExpectEndsWithZero();
}

}  // namespace
