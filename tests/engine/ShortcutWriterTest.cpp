// The shortcut writer in the test process: shortcuts read back through the shell link object,
// in the prefix's real desktop and Start menu.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "EngineFixture.h"
#include "EngineState.h"
#include "Handles.h"
#include "ProgramDriver.h"
#include "RegistryStore.h"
#include "Sandbox.h"
#include "SetupState.h"
#include "SetupWalk.h"
#include "ShellFolders.h"
#include "ShortcutWriter.h"
#include "WorkerThread.h"

namespace {

// Stands in for the message entry: for any number, it writes "Message <number>" into at most 256
// bytes and reports success.
int __cdecl AnswerEverything(int number, char* buffer) {
    snprintf(buffer, 256, "Message %d", number);
    return 1;
}

// Thread entry, so that the finishing stage can block on its boxes while the test answers them.
unsigned __stdcall FinishOnThread(void*) {
    FinishInstallation();
    return 0;
}

// Empty strings mean that box was never seen; ended is false if the thread failed to start or took
// longer than 10 s.
struct Finishing {
    std::string question;
    std::string notice;
    bool ended = false;
};

// Runs the finishing stage on a thread of its own, as the worker does, and answers its boxes.
Finishing RunFinishingStage(int answer) {
    Finishing result;
    UniqueHandle thread = StartWorkerThread(&FinishOnThread, nullptr);
    if (!thread) return result;
    // The stage runs in this process, so boxes are looked for under the test's own process id.
    HWND question = WaitForSetupMessage(GetCurrentProcessId());
    if (question) {
        result.question = MessageBoxText(question);
        PressButton(question, answer);
        // Without this wait, the search for the notice could find the question again.
        WaitForWindowGone(question);
        HWND notice = WaitForSetupMessage(GetCurrentProcessId());
        if (notice) {
            result.notice = MessageBoxText(notice);
            PressButton(notice, IDOK);
        }
    }
    // A thread that is still blocked here leaves ended false, and the test fails.
    result.ended = WaitForSingleObject(thread.Get(), 10000) == WAIT_OBJECT_0;
    return result;
}

class ShortcutWriter : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SANDBOXED_PREFIX();
        sandboxed_ = true;
        SetupLeftovers::Remove();
        // With this entry and base 6, the finishing stage's boxes read "Message 16" and "Message
        // 11".
        setupState.messageEntry = &AnswerEverything;
        setupState.messageBase = 6;
    }
    void TearDown() override {
        if (sandboxed_) SetupLeftovers::Remove();
    }

private:
    bool sandboxed_ = false;
};

TEST_F(ShortcutWriter, SavesTargetWorkingFolderAndDescription) {
    ScratchFolder scratch("Links");
    // Shortcuts without a folder of their own go to the scratch folder.
    engineState.shortcutFolder = scratch.path();
    {
        // The shortcuts are written while COM is initialised in this scope.
        ComInitScope com;
        WriteShortcut("C:\\Program Files\\Mendara\\MNraid5.exe", "Mendara RAID5.lnk", "C:\\Program Files\\Mendara\\",
                      "Mendara RAID5");
        // A link path longer than the 259 characters of the conversion buffer is not saved at all.
        const std::string longName(MAX_PATH - scratch.path().size(), 'n');
        // The full link path is the scratch path, a backslash, 260 minus its length in n's, then
        // .lnk: 265 characters in all.
        WriteShortcut("C:\\Program Files\\Mendara\\MNraid5.exe", longName + ".lnk", "C:\\", "Too long");
    }
    const ShellLink link = ReadShellLink(scratch / "Mendara RAID5.lnk");
    ASSERT_TRUE(link.loaded);
    EXPECT_EQ("C:\\Program Files\\Mendara\\MNraid5.exe", link.target);
    EXPECT_EQ("C:\\Program Files\\Mendara\\", link.workingFolder);
    EXPECT_EQ("Mendara RAID5", link.description);
    // Only the first shortcut may be in the folder.
    EXPECT_EQ(std::vector<std::string>{"Mendara RAID5.lnk"}, FolderEntries(scratch.path()))
        << "a link with a cut-off path was saved";
}

TEST_F(ShortcutWriter, UninstallShortcutStartsTheUninstallerInItsFolder) {
    ScratchFolder windows("Windows");
    WriteTextFile(windows / "UninstallMNRaid5.exe", "uninstaller");
    // The uninstall shortcut's target and working folder come from the folder passed in.
    WriteUninstallShortcut(windows.path());
    const std::string group = ShellFolders::Read("Programs") + "\\Mendara";
    const ShellLink link = ReadShellLink(group + "\\Uninstall Raid5.lnk");
    ASSERT_TRUE(link.loaded) << "no uninstall shortcut in " << group;
    EXPECT_EQ(windows / "UninstallMNRaid5.exe", link.target);
    EXPECT_EQ(windows.path(), link.workingFolder);
    EXPECT_EQ("Uninstall", link.description);
}

TEST_F(ShortcutWriter, FinishingStagePlacesTheProgramShortcuts) {
    ScratchFolder installed("Finish");
    WriteTextFile(installed / "MNraid5.exe", "program");
    WriteTextFile(installed / "MNraid5DS.exe", "de-stripper");
    const std::string desktop = ShellFolders::Read("Desktop");
    const std::string startMenu = ShellFolders::Read("Start Menu");
    const std::string group = startMenu + "\\Programs\\Mendara";
    const std::string olderGroup = startMenu + "\\Mendara";

    struct Case {
        const char* what;
        bool allUsersDesktop;
        bool readOnlyInGroup;  // a read-only "Mendara RAID5.lnk" already in the group
        bool olderGroup;       // Start Menu\Mendara exists
        bool trailingBackslash;
        int answer;
    } const cases[] = {
        {"the current user's desktop", false, false, false, false, IDYES},
        {"the all-users desktop", true, false, false, false, IDYES},
        // (Wine's CopyFile replaces a read-only file by itself; Windows needs the attributes reset.)
        {"a read-only shortcut in the group", false, true, false, false, IDYES},
        {"the older group below the Start menu", false, false, true, false, IDYES},
        {"an installation folder ending in a backslash", false, false, false, true, IDYES},
        {"No to desktop shortcuts", false, false, false, false, IDNO},
        {"No, with the all-users desktop", true, false, false, false, IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetupLeftovers::Remove();
        // When made, the all-users desktop gets the desktop shortcuts instead of the user's
        // desktop.
        const std::string allUsers = c.allUsersDesktop ? SetupLeftovers::MakeAllUsersDesktop() : "";
        if (c.readOnlyInGroup) {
            MakeFolders(group);
            WriteTextFile(group + "\\Mendara RAID5.lnk", "old");
            SetFileAttributesA((group + "\\Mendara RAID5.lnk").c_str(), FILE_ATTRIBUTE_READONLY);
        }
        if (c.olderGroup) MakeFolders(olderGroup);
        // With a trailing backslash, the expected working folder below still has a single
        // backslash.
        setupState.installFolder = installed.path() + (c.trailingBackslash ? "\\" : "");

        const Finishing finishing = RunFinishingStage(c.answer);
        ASSERT_TRUE(finishing.ended) << "the finishing stage did not end";
        EXPECT_EQ("Message 16", finishing.question);
        EXPECT_EQ("Message 11", finishing.notice);

        const bool onDesktop = c.answer == IDYES;
        const std::string workingFolder = installed.path() + "\\";
        for (const auto& [name, program] : {std::pair<std::string, std::string>{"Mendara RAID5", "MNraid5.exe"},
                                            {"Mendara RAID5 De-Stripper", "MNraid5DS.exe"}}) {
            const std::string file = name + ".lnk";
            // The user's desktop is used only for Yes and only when no all-users desktop exists.
            EXPECT_EQ(onDesktop && !c.allUsersDesktop, Exists(desktop + "\\" + file)) << file << " on the user's desktop";
            if (c.allUsersDesktop) {
                EXPECT_EQ(onDesktop, Exists(allUsers + "\\" + file)) << file << " on all users' desktop";
            }
            // The older group gets shortcuts only when it already exists; it is never made.
            EXPECT_EQ(c.olderGroup, Exists(olderGroup + "\\" + file)) << file << " in the older group";
            // The group always gets both shortcuts, whatever the answer.
            std::vector<std::string> places{group + "\\" + file};
            if (onDesktop) places.push_back((c.allUsersDesktop ? allUsers : desktop) + "\\" + file);
            if (c.olderGroup) places.push_back(olderGroup + "\\" + file);
            for (const std::string& place : places) {
                const ShellLink link = ReadShellLink(place);
                ASSERT_TRUE(link.loaded) << place;
                EXPECT_EQ(workingFolder + program, link.target) << place;
                EXPECT_EQ(workingFolder, link.workingFolder) << place;
                EXPECT_EQ(name, link.description) << place;
                // A read-only shortcut already in the group must end up replaced and writable.
                EXPECT_FALSE(IsReadOnly(place)) << place;
            }
        }
    }
}

// Shell folders that the registry does not name are skipped, not taken as the drive's root.
TEST_F(ShortcutWriter, UnknownShellFoldersPutNothingIntoTheDriveRoot) {
    ScratchFolder scratch("Unknown");
    WriteTextFile(scratch / "UninstallMNRaid5.exe", "uninstaller");
    // Entering the scratch folder makes its drive current, the drive whose root must stay empty.
    CurrentFolderScope current;
    current.Enter(scratch.path());
    // The drive root, such as C:\.
    const std::string root = scratch.path().substr(0, 3);
    const char* const names[] = {"Desktop", "Programs", "Start Menu"};
    std::string saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = ShellFolders::Read(names[i]);
        // Blank values stand for shell folders the registry does not name.
        RegistryStore::WriteString(ShellFolders::kRoot, ShellFolders::kKey, names[i], "");
    }
    setupState.installFolder = scratch.path();

    WriteUninstallShortcut(scratch.path());
    const Finishing finishing = RunFinishingStage(IDYES);

    // Restored before any check, so that a failed expectation cannot leave the shell folders blank
    // for later tests.
    for (int i = 0; i < 3; ++i) RegistryStore::WriteString(ShellFolders::kRoot, ShellFolders::kKey, names[i], saved[i]);
    EXPECT_TRUE(finishing.ended);
    // Skipping the shortcuts must not skip the completion notice.
    EXPECT_EQ("Message 11", finishing.notice) << "the completion notice is still shown";
    for (const char* made : {"Mendara", "Programs", "Mendara RAID5.lnk", "Mendara RAID5 De-Stripper.lnk",
                             "Uninstall Raid5.lnk"}) {
        EXPECT_FALSE(Exists(root + made)) << root + made;
        // Removed in any case, so that a failure does not leave shortcuts at the drive root.
        RemoveTree(root + made);
    }
}

}  // namespace
