// The installation folder dialog in the test host, driven from outside as a user would: the
// default folder, the recorded language, Browse, Next and quitting. Each case runs in a prefix of
// its own.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "InstallationRecord.h"
#include "RecordFixtures.h"
#include "RegistryStore.h"
#include "ResourceIds.h"
#include "Sandbox.h"

namespace {

// The product's folder name, which the dialog puts below ProgramFilesDir and below any folder
// Browse applies.
const char kProduct[] = "Mendara for RAID 5 ( Demo )";
const char kCurrentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";
// SetUp's ProgramFilesDir, a backslash and kProduct: the folder the dialog shows at the start and
// puts back after a failed Next.
const char kDefaultFolder[] = "C:\\Program Files\\Mendara for RAID 5 ( Demo )";
// The exact message text expected when Next cannot create the chosen folder.
const char kCannotCreate[] = "Unable to create directory. Select another path or use default path.";

class FolderDialogScenario : public testing::Test {
protected:
    // The record and registry writes come after REQUIRE_SANDBOXED_PREFIX, so they run only once
    // that check has passed. Each test then starts with the recorded language English and
    // ProgramFilesDir set to C:\Program Files.
    void SetUp() override {
        REQUIRE_SANDBOXED_PREFIX();
        SetRecordValue(InstallationRecord::kLanguage, "English");
        RegistryStore::WriteString(HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir", "C:\\Program Files");
    }

    // Starts the host's folder dialog and waits for it (the dialog, not a message box: it has 1021).
    void OpenDialog() {
        ASSERT_TRUE(host.Start("folder")) << host.program().error();
        dialog = WaitForDialog(host.Id(), "Mendara");
        ASSERT_NE(nullptr, dialog) << "the folder dialog did not open";
        ASSERT_NE(nullptr, GetDlgItem(dialog, IDC_FOLDER_TEXT)) << "a message box came instead: " << MessageBoxText(dialog);
    }

    // Browse with `folder` in the hidden field, as an earlier pick leaves it; the browser is
    // cancelled, so the click applies that folder. (Picking in the browser itself is PickFolder's
    // test: under Wine its start selection is not always in place in a fresh prefix.)
    void Browse(HWND shown, DWORD processId, const std::string& folder) {
        SetItemText(shown, IDC_FOLDER_EDIT, folder);
        PressButton(shown, IDC_BROWSE_BUTTON);
        // A null title accepts any dialog of the host except the folder dialog itself, so the
        // browser is found whatever its caption.
        HWND browser = WaitForDialogOtherThan(processId, nullptr, shown);
        ASSERT_NE(nullptr, browser) << "Browse did not open the folder browser";
        PressButton(browser, IDCANCEL);
        // Waiting for the browser to close means the caller reads the controls only after the
        // click has applied the folder.
        ASSERT_TRUE(WaitForWindowGone(browser)) << "the folder browser did not close";
    }

    // Exit code 0 is expected in two cases: WinMain returns it after writing the result, and
    // quitting with Yes also ends the host with it.
    void ExpectEnded() {
        DWORD exitCode = 1;
        ASSERT_TRUE(host.WaitForExit(exitCode)) << "the host did not end";
        EXPECT_EQ(0u, exitCode);
    }

    // The fixture's own run, whose destructor kills the host and deletes the result file. The
    // looping tests start one HostRun per case instead, and each one ends with its iteration.
    HostRun host;
    HWND dialog = nullptr;
};

TEST_F(FolderDialogScenario, ProposesTheProductFolderUnderProgramFilesDir) {
    struct Case {
        const char* programFiles;  // null: the value is missing
        std::string shown;
    } const cases[] = {
        {"C:\\Program Files", kDefaultFolder},
        {"D:\\Apps\\", std::string("D:\\Apps\\") + kProduct},
        {nullptr, std::string("\\") + kProduct},  // at the root of the current drive
    };
    for (const Case& c : cases) {
        const std::string what = c.programFiles ? c.programFiles : "no ProgramFilesDir";
        // The first case writes the same value SetUp wrote; the later cases change or delete it
        // before their own run.
        if (c.programFiles)
            RegistryStore::WriteString(HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir", c.programFiles);
        else
            DeleteRegistryValue(HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir");
        HostRun run;
        ASSERT_TRUE(run.Start("folder")) << run.program().error();
        HWND shown = WaitForDialog(run.Id(), "Mendara");
        ASSERT_NE(nullptr, shown) << what;
        EXPECT_EQ(c.shown, ItemText(shown, IDC_FOLDER_TEXT)) << what;
        // Browse is visible while the edit field IDC_FOLDER_EDIT is hidden, and Cancel is hidden
        // too, so only Next is offered as a button to leave the dialog.
        EXPECT_TRUE(ItemVisible(shown, IDC_BROWSE_BUTTON)) << what;
        EXPECT_EQ("Browse", ItemText(shown, IDC_BROWSE_BUTTON)) << what;
        EXPECT_FALSE(ItemVisible(shown, IDC_FOLDER_EDIT)) << what;
        EXPECT_FALSE(ItemVisible(shown, IDCANCEL)) << what;
        EXPECT_TRUE(ItemVisible(shown, IDOK)) << what;
        EXPECT_EQ("&Next", ItemText(shown, IDOK)) << what;
        // The close box asks the quit question, and Yes ends the host with exit code 0, so the
        // next case starts with no host running.
        PressCloseBox(shown);
        HWND question = WaitForDialog(run.Id(), "Setup for Mendara RAID 5");
        ASSERT_NE(nullptr, question) << what;
        PressButton(question, IDYES);
        DWORD exitCode = 1;
        ASSERT_TRUE(run.WaitForExit(exitCode)) << what;
        EXPECT_EQ(0u, exitCode) << what;
    }
}

// The message base follows the recorded language exactly: only French gives 8, while English, a
// lowercase french and a missing record key all give 6.
TEST_F(FolderDialogScenario, TheRecordedLanguageDecidesTheOpeningBlockOfMessages) {
    struct Case {
        const char* what;
        const char* language;  // null: no record key at all
        const char* base;
    } const cases[] = {
        {"no record key", nullptr, "6"},  // the default folder's text stands in, without a message
        {"English", "English", "6"},
        {"French", "French", "8"},
        {"french", "french", "6"},
    };
    for (const Case& c : cases) {
        if (c.language)
            SetRecordValue(InstallationRecord::kLanguage, c.language);
        else
            DeleteRecord();
        HostRun run;
        ASSERT_TRUE(run.Start("folder")) << run.program().error();
        HWND shown = WaitForDialog(run.Id(), "Mendara");
        ASSERT_NE(nullptr, shown) << c.what;
        ASSERT_NE(nullptr, GetDlgItem(shown, IDC_FOLDER_TEXT)) << c.what << ": a message came: " << MessageBoxText(shown);
        // Next with the untouched default folder creates that folder, so each case removes it at
        // the end and the next case creates it again.
        PressButton(shown, IDOK);
        DWORD exitCode = 1;
        ASSERT_TRUE(run.WaitForExit(exitCode)) << c.what;
        EXPECT_EQ(c.base, run.Value("messageBase")) << c.what;
        // The result file shows stage 1 once Next has been accepted.
        EXPECT_EQ("1", run.Value("stage")) << c.what << ": stage after Next";
        RemoveTree(kDefaultFolder);
    }
}

// A missing record key is accepted by the dialog, but a record that exists (FilePath is written to
// make sure of it) with no Language value or an empty one makes setup show a message and end.
TEST_F(FolderDialogScenario, ARecordWithoutAUsableLanguageEndsSetupWithAMessage) {
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        const std::string what = value ? "an empty Language" : "no Language value";
        SetRecordValue(InstallationRecord::kFilePath, "C:\\somewhere");
        if (value)
            SetRecordValue(InstallationRecord::kLanguage, value);
        else
            DeleteRecordValue(InstallationRecord::kLanguage);
        HostRun run;
        ASSERT_TRUE(run.Start("folder")) << run.program().error();
        HWND box = WaitForDialog(run.Id(), "Mendara");
        ASSERT_NE(nullptr, box) << what;
        EXPECT_EQ("Unable to determine Language Key", MessageBoxText(box)) << what;
        PressButton(box, IDOK);
        DWORD exitCode = 1;
        ASSERT_TRUE(run.WaitForExit(exitCode)) << what;
        EXPECT_EQ(0u, exitCode) << what;
        // With no result file, the process ended inside the dialog before DoModal could return to
        // WriteResult.
        EXPECT_FALSE(run.ResultWritten()) << what << ": the dialog returned instead of ending setup";
    }
}

// Browse on parent applies parent\kProduct. Next then keeps that folder as installFolder, creating
// it when it is missing and leaving an existing one and its contents in place.
TEST_F(FolderDialogScenario, NextAcceptsAnExistingFolderAsItIsAndCreatesAMissingOne) {
    for (bool exists : {true, false}) {
        const std::string what = exists ? "existing folder" : "creatable folder";
        ScratchFolder parent("folder-dialog-pick");
        const std::string chosen = parent.path() + "\\" + kProduct;
        if (exists) {
            CreateDirectoryA(chosen.c_str(), nullptr);
            WriteTextFile(chosen + "\\kept.txt", "kept");
        }
        HostRun run;
        ASSERT_TRUE(run.Start("folder")) << run.program().error();
        dialog = WaitForDialog(run.Id(), "Mendara");
        ASSERT_NE(nullptr, dialog) << what;
        Browse(dialog, run.Id(), parent.path());
        // An ASSERT inside Browse returns only from Browse, so the test checks for a fatal failure
        // before it goes on.
        ASSERT_FALSE(HasFatalFailure()) << what;
        EXPECT_EQ(chosen, ItemText(dialog, IDC_FOLDER_TEXT)) << what;
        // The hidden field keeps the parent as it was picked, while control 1021 shows the product
        // folder below it.
        EXPECT_EQ(parent.path(), ItemText(dialog, IDC_FOLDER_EDIT)) << what;

        PressButton(dialog, IDOK);
        DWORD exitCode = 1;
        ASSERT_TRUE(run.WaitForExit(exitCode)) << what;
        EXPECT_EQ(0u, exitCode);
        EXPECT_EQ(chosen, run.Value("installFolder")) << what;
        EXPECT_EQ("1", run.Value("stage")) << what;
        EXPECT_TRUE(FolderExists(chosen)) << what;
        if (exists) {
            // kept.txt surviving shows that Next neither recreated nor emptied the existing
            // folder.
            EXPECT_TRUE(FileExists(chosen + "\\kept.txt")) << what << ": the existing folder was touched";
        }
    }
}

// The parent is removed after Browse, so Next cannot create parent\kProduct. Setup then shows
// kCannotCreate, puts the default folder back and keeps the dialog open, and a second Next takes
// the default.
TEST_F(FolderDialogScenario, NextWithAMissingParentRestoresTheDefaultAndStays) {
    ScratchFolder parent("folder-dialog-gone");
    OpenDialog();
    Browse(dialog, host.Id(), parent.path());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(parent.path() + "\\" + kProduct, ItemText(dialog, IDC_FOLDER_TEXT));
    // The chosen folder's parent disappears before Next.
    RemoveTree(parent.path());

    PressButton(dialog, IDOK);
    // The message box carries the same title, Mendara, as the dialog, so the dialog itself is left
    // out of the search.
    HWND box = WaitForDialogOtherThan(host.Id(), "Mendara", dialog);
    ASSERT_NE(nullptr, box) << "no message for a folder that cannot be created";
    EXPECT_EQ(kCannotCreate, MessageBoxText(box));
    // The default is already back in control 1021 while the message is still open.
    EXPECT_EQ(kDefaultFolder, ItemText(dialog, IDC_FOLDER_TEXT)) << "the default folder is not back";
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box));
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog closed";
    // The host still runs, because the failed Next did not end DoModal.
    EXPECT_TRUE(host.program().IsRunning());

    // A second Next takes the default folder.
    PressButton(dialog, IDOK);
    ExpectEnded();
    EXPECT_EQ(kDefaultFolder, host.Value("installFolder"));
    EXPECT_EQ("1", host.Value("stage"));
    // The second Next created the default folder under C:\Program Files.
    EXPECT_TRUE(FolderExists(kDefaultFolder));
}

// A staging folder at C:\mnsetupdir holds two files. Esc and the close box both ask the quit
// question: No keeps everything, and Yes removes that folder.
TEST_F(FolderDialogScenario, QuittingAsksFirstAndOnYesCleansTheStagingFolder) {
    const std::string staging = "C:\\mnsetupdir";
    CreateDirectoryA(staging.c_str(), nullptr);
    WriteTextFile(staging + "\\step1.BMP", "picture");
    WriteTextFile(staging + "\\FendraEnglish.dat", "texts");
    OpenDialog();

    PressKey(dialog, VK_ESCAPE);
    HWND question = WaitForDialog(host.Id(), "Setup for Mendara RAID 5");
    ASSERT_NE(nullptr, question) << "Esc did not ask";
    // The question ends with 25 spaces and the comparison is exact, so those spaces count.
    EXPECT_EQ(std::string("Do you want to quit from Setup?") + std::string(25, ' '), MessageBoxText(question));
    // No goes back to the dialog with its folder and the staging files left as they were.
    PressButton(question, IDNO);
    ASSERT_TRUE(WaitForWindowGone(question));
    EXPECT_TRUE(IsWindowVisible(dialog)) << "No closed the dialog";
    EXPECT_EQ(kDefaultFolder, ItemText(dialog, IDC_FOLDER_TEXT));
    EXPECT_TRUE(FileExists(staging + "\\step1.BMP")) << "No cleaned up";

    PressCloseBox(dialog);
    question = WaitForDialog(host.Id(), "Setup for Mendara RAID 5");
    ASSERT_NE(nullptr, question) << "the close box did not ask";
    PressButton(question, IDYES);
    ExpectEnded();
    // Yes ends the process from inside the dialog, so no result is written. The staging folder is
    // removed with its files, and the record's Language stays English.
    EXPECT_FALSE(host.ResultWritten()) << "the dialog returned instead of ending setup";
    EXPECT_FALSE(FolderExists(staging)) << "the staging folder was not removed";
    std::string language;
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage, language);
    EXPECT_EQ("English", language) << "quitting changed the record";
}

}  // namespace
