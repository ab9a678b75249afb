// The folder picker with the platform's real dialogs: the shell's folder browser and the classic
// save dialog, opened, looked at from a second thread, and confirmed or cancelled.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <dlgs.h>

#include <string>
#include <thread>

#include "FileFixtures.h"
#include "OwnDialogs.h"
#include "PickFolder.h"
#include "ProgramDriver.h"

namespace {

// Runs the shell's browser for `folder` and answers it with `button` once `expected` is selected.
bool RunShellBrowser(std::string& folder, const std::string& expected, int button, BrowserSeen& seen) {
    // The answering thread finds the browser by this title, so the one string goes both to
    // AnswerShellBrowser and to PickFolder.
    const std::string title = "Please specify a folder for Copying...";
    // The thread starts before PickFolder because PickFolder blocks in the modal browser until a
    // button is pressed. Only this thread writes `seen`, and the caller reads it only after join.
    std::thread answer([&] { seen = AnswerShellBrowser(title, expected, button); });
    SettleAccessTimes(folder);  // the scratch folder was made a moment ago
    // The third argument chooses the dialog: false here gives the shell's browser, and true in
    // RunClassicDialog gives the classic one.
    const bool picked = PickFolder(folder, nullptr, false, title);
    // Joining before the return stops `seen` from being read while the thread may still write it.
    // It also keeps the lambda's references to locals valid.
    answer.join();
    return picked;
}

// On OK the string comes back equal to the start path, so a start folder that the browser selects
// must round-trip exactly.
TEST(PickFolder, ShellBrowserOpensOnTheStartFolderAndGivesItBackOnOk) {
    ScratchFolder start("pick-shell-start", TempFolderPath());  // a long-standing parent: see SettleAccessTimes
    std::string folder = start.path();
    BrowserSeen seen;
    const bool picked = RunShellBrowser(folder, "pick-shell-start", IDOK, seen);
    // ASSERT stops here because, with no browser seen, the remaining checks would say nothing
    // useful.
    ASSERT_TRUE(seen.opened) << "no folder browser appeared";
    EXPECT_TRUE(seen.titleShown) << "the title is not shown in the browser";
    EXPECT_EQ("pick-shell-start", seen.selection.item) << "the start folder is not selected";
    // The parent check ties the selection to the folder that ScratchFolder made under
    // TempFolderPath, not just to any item of that name.
    EXPECT_EQ("Temp", seen.selection.parent) << "the selected item is not the start folder below Temp";
    EXPECT_TRUE(picked);
    EXPECT_EQ(start.path(), folder);
}

// Even with the start folder selected, IDCANCEL must make PickFolder return false and leave the
// string untouched.
TEST(PickFolder, ShellBrowserCancelledLeavesTheFolderAsItWas) {
    ScratchFolder start("pick-shell-cancel", TempFolderPath());  // a long-standing parent: see SettleAccessTimes
    std::string folder = start.path();
    BrowserSeen seen;
    const bool picked = RunShellBrowser(folder, "pick-shell-cancel", IDCANCEL, seen);
    ASSERT_TRUE(seen.opened) << "no folder browser appeared";
    EXPECT_EQ("pick-shell-cancel", seen.selection.item);
    EXPECT_FALSE(picked);
    EXPECT_EQ(start.path(), folder);
}

// The flags start false, so each check fails if the answering thread never reached it. The -2 is
// neither a list index nor LB_ERR (-1), so it shows the list was never queried.
struct ClassicSeen {
    bool opened = false;
    std::string nameField;
    bool hiddenAsExpected = false;
    bool folderListShown = false;
    int folderListSelection = -2;
    bool focusOnFolderList = false;
};

// Works like RunShellBrowser, except that the thread inspects the classic dialog itself through
// the common dialog control IDs from dlgs.h before it presses the button.
bool RunClassicDialog(std::string& folder, int button, ClassicSeen& seen) {
    const char title[] = "Choose a folder";
    std::thread answer([&] {
        // When no dialog with this title shows up, the thread returns without pressing anything
        // and seen.opened stays false.
        HWND dialog = WaitForOwnDialog(title);
        if (!dialog) return;
        seen.opened = true;
        char name[64] = {};
        // The buffer is zeroed and its size is passed, so a longer name is cut short but stays
        // terminated.
        GetDlgItemTextA(dialog, edt1, name, sizeof name);
        seen.nameField = name;
        seen.hiddenAsExpected = true;
        // These are the dialog's file-name, file-list and file-type controls and their labels. Any
        // one of them visible clears the flag.
        for (int id : {stc2, stc3, edt1, lst1, cmb1})
            if (IsWindowVisible(GetDlgItem(dialog, id))) seen.hiddenAsExpected = false;
        // The folder list lst2 is the one chooser that must stay visible.
        seen.folderListShown = IsWindowVisible(GetDlgItem(dialog, lst2)) != FALSE;
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        // The focus belongs to the dialog's own thread, so GetFocus here would not see it.
        // GetGUIThreadInfo reads the focus of the thread that owns the dialog.
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui);
        seen.focusOnFolderList = gui.hwndFocus == GetDlgItem(dialog, lst2);
        // The first folder entry is selected at the first paint.
        PollFor(
            [&] {
                // LB_GETCURSEL gives LB_ERR (-1) while nothing is selected. On a timeout the last
                // value read stays in place for the check to report.
                seen.folderListSelection = static_cast<int>(SendDlgItemMessageA(dialog, lst2, LB_GETCURSEL, 0, 0));
                return seen.folderListSelection == 0;
            },
            kOwnDialogWaitMs);
        // The button is pressed whether or not the poll saw entry 0, so a failed check never
        // leaves PickFolder blocked.
        PressButton(dialog, button);
    });
    const bool picked = PickFolder(folder, nullptr, true, title);
    answer.join();
    return picked;
}

// The current folder is first set to Temp, so the test can show that no case moves it.
TEST(PickFolder, ClassicDialogShowsOnlyTheFolderChoosersAndGivesTheFolderWithoutSeparator) {
    ScratchFolder start("pick-classic", TempFolderPath());  // a long-standing parent: see SettleAccessTimes
    ASSERT_TRUE(SetCurrentDirectoryA(TempFolderPath().c_str()));
    // The value is read back rather than taken from TempFolderPath, so the comparison uses the
    // form that CurrentFolderPath gives.
    const std::string before = CurrentFolderPath();
    struct Case {
        const char* what;
        std::string start;
        int button;
        bool picked;
        std::string folder;
    } const cases[] = {
        {"confirmed", start.path(), IDOK, true, start.path()},
        {"cancelled", start.path(), IDCANCEL, false, start.path()},
        {"drive root confirmed", "C:\\", IDOK, true, "C:"},
    };
    for (const Case& c : cases) {
        std::string folder = c.start;
        ClassicSeen seen;
        // A fresh ClassicSeen for each case, so values from an earlier dialog cannot make a later
        // one pass.
        const bool picked = RunClassicDialog(folder, c.button, seen);
        ASSERT_TRUE(seen.opened) << c.what << ": no classic dialog appeared";
        // The name field holds Junk even though it is hidden.
        EXPECT_EQ("Junk", seen.nameField) << c.what;
        EXPECT_TRUE(seen.hiddenAsExpected) << c.what << ": file name, file list or file types still shown";
        EXPECT_TRUE(seen.folderListShown) << c.what;
        EXPECT_TRUE(seen.focusOnFolderList) << c.what << ": the focus is not on the folder list";
        EXPECT_EQ(0, seen.folderListSelection) << c.what << ": the first folder entry is not selected";
        EXPECT_EQ(c.picked, picked) << c.what;
        EXPECT_EQ(c.folder, folder) << c.what;
        // This is checked after every case, the cancelled one included.
        EXPECT_EQ(before, CurrentFolderPath()) << c.what << ": the process's current folder moved";
    }
}

}  // namespace
