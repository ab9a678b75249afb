// The folder edit control on setup's folder dialog template, with the picker replaced by a
// double that answers from a script: the Browse button it creates and what a click applies.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <deque>
#include <thread>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FileFixtures.h"
#include "FolderEdit.h"
#include "OwnDialogs.h"
#include "ProgramDriver.h"
#include "ResourceIds.h"
#include "SetupState.h"
#include "TestText.h"

namespace {

// Each button starts one pixel right of the field and keeps the field's top and bottom. Its width
// is 35 plus an amount that grows with the field's height: 19 more for 24 high, 12 more for 15
// high, none for no height. For the first case, 100 + 1 = 101 and 101 + 54 = 155.
TEST(BrowseButtonRect, StandsRightOfTheFieldAsHighAsItAndWiderForHigherFields) {
    struct Case {
        RECT field;
        RECT button;
    } const cases[] = {
        {{10, 20, 100, 44}, {101, 20, 155, 44}},  // 24 pixels high: 35 + 19 = 54 wide
        {{0, 0, 50, 15}, {51, 0, 98, 15}},        // 15 high: 35 + 12
        {{16, 45, 265, 69}, {266, 45, 320, 69}},
        {{5, 5, 5, 5}, {6, 5, 41, 5}},            // no height: 35 wide
    };
    for (const Case& c : cases) {
        const RECT got = BrowseButtonRect(c.field);
        EXPECT_TRUE(EqualRect(&c.button, &got))
            << "field " << RectText(c.field) << ": expected " << RectText(c.button) << ", got " << RectText(got);
    }
}

// The picker double: each call takes the next scripted answer and records what it was given.
struct PickerCall {
    // The folder the picker was given, recorded before any answer replaces it.
    std::string start;
    HWND owner;
    bool classic;
    std::string title;
};
struct PickerAnswer {
    bool picked;
    std::string folder;
};
// The script and the calls outlive each test, so every test clears both before it clicks.
std::deque<PickerAnswer> script;
std::vector<PickerCall> calls;

// The call is recorded first, so start holds the incoming folder. With no scripted answer left the
// picker returns false, as a cancel would. A picked answer writes its folder back through the
// reference.
bool ScriptedPicker(std::string& folder, HWND owner, bool useClassicDialog, const std::string& title) {
    calls.push_back({folder, owner, useClassicDialog, title});
    if (script.empty()) return false;
    const PickerAnswer answer = script.front();
    script.pop_front();
    if (answer.picked) folder = answer.folder;
    return answer.picked;
}

// A dialog built from the installation folder template with no parent. Its data exchange binds the
// edit control to IDC_FOLDER_EDIT with the given picker and flag and the title Pick a folder.
class FolderEditHost : public Dialog {
public:
    explicit FolderEditHost(BOOL classicPicker, FolderPicker picker = &ScriptedPicker)
        : Dialog(IDD_INSTALL_FOLDER, nullptr), edit(picker), classicPicker_(classicPicker) {}
    FolderEdit edit;

protected:
    void DoDataExchange(DataExchange& exchange) override {
        BindFolderEdit(exchange, IDC_FOLDER_EDIT, edit, classicPicker_, "Pick a folder");
    }

private:
    BOOL classicPicker_;
};

// The Browse button's click, sent: the picker runs before this returns.
void ClickBrowse(const FolderEditHost& host) {
    // SendMessageA returns only after the dialog has handled the click, so the calls and the
    // controls can be checked at once.
    SendMessageA(host.Handle(), WM_COMMAND, MAKEWPARAM(IDC_BROWSE_BUTTON, BN_CLICKED),
                 reinterpret_cast<LPARAM>(host.Item(IDC_BROWSE_BUTTON)));
}

class FolderEditTest : public testing::Test {
protected:
    void SetUp() override {
        script.clear();
        calls.clear();
        ASSERT_TRUE(host.Create());
        // Each click runs with setupState.folderDialogWindow naming the host, and with
        // installFolder and control 1021 holding the default. TearDown clears both so that later
        // tests do not see them.
        setupState.folderDialogWindow = host.Handle();
        setupState.installFolder = kDefault;
        SetDlgItemTextA(host.Handle(), IDC_FOLDER_TEXT, kDefault);
    }
    void TearDown() override {
        setupState.folderDialogWindow = nullptr;
        setupState.installFolder.clear();
    }

    std::string Text(int id) const { return ItemText(host.Handle(), id); }

    static constexpr const char* kDefault = "C:\\Program Files\\Mendara for RAID 5 ( Demo )";
    // Built with the classic flag TRUE, so every recorded call should carry classic as true.
    FolderEditHost host{TRUE};
};

TEST_F(FolderEditTest, CreatesAVisibleBrowseButtonBesideTheHiddenField) {
    HWND field = host.Item(IDC_FOLDER_EDIT);
    HWND button = host.Item(IDC_BROWSE_BUTTON);
    ASSERT_NE(nullptr, button) << "no control 100";
    EXPECT_EQ("Browse", Text(IDC_BROWSE_BUTTON));
    EXPECT_TRUE(GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE) << "the button must be visible though the field is not";
    EXPECT_FALSE(GetWindowLongA(field, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(SendMessageA(host.Handle(), WM_GETFONT, 0, 0), SendMessageA(button, WM_GETFONT, 0, 0)) << "not the dialog's font";

    RECT fieldRect{}, buttonRect{};
    GetWindowRect(field, &fieldRect);
    GetWindowRect(button, &buttonRect);
    // Both rectangles are mapped from the screen to the dialog's client coordinates, the frame in
    // which BrowseButtonRect is compared here.
    MapWindowPoints(nullptr, host.Handle(), reinterpret_cast<POINT*>(&fieldRect), 2);
    MapWindowPoints(nullptr, host.Handle(), reinterpret_cast<POINT*>(&buttonRect), 2);
    const RECT expected = BrowseButtonRect(fieldRect);
    EXPECT_TRUE(EqualRect(&expected, &buttonRect)) << "field " << RectText(fieldRect) << ": button expected "
                                                   << RectText(expected) << ", got " << RectText(buttonRect);
}

TEST_F(FolderEditTest, EachClickAppliesThePickedOrEarlierFolderWithTheProductFolderBelowIt) {
    const std::string product = "Mendara for RAID 5 ( Demo )";
    struct Step {
        const char* what;
        PickerAnswer answer;
        const char* restoreBefore;  // a failed Next put the default back, or null
        std::string expectedStart;
        std::string field;
        std::string installFolder;
    } const steps[] = {
        {"first click cancelled", {false, ""}, nullptr, "", "", kDefault},
        {"D:\\Tools picked", {true, "D:\\Tools"}, nullptr, "", "D:\\Tools", "D:\\Tools\\" + product},
        {"second click cancelled after the default came back", {false, ""}, kDefault, "D:\\Tools", "D:\\Tools",
         "D:\\Tools\\" + product},
        {"drive root E:\\ picked", {true, "E:\\"}, nullptr, "D:\\Tools", "E:\\", "E:\\" + product},
    };
    for (const Step& step : steps) {
        if (step.restoreBefore) {
            setupState.installFolder = step.restoreBefore;
            SetDlgItemTextA(host.Handle(), IDC_FOLDER_TEXT, step.restoreBefore);
        }
        script.push_back(step.answer);
        // Clearing the calls for each step makes calls[0] this click's call, and the picker must
        // run exactly once.
        calls.clear();
        ClickBrowse(host);
        ASSERT_EQ(1u, calls.size()) << step.what << ": the picker was not run once";
        EXPECT_EQ(step.expectedStart, calls[0].start) << step.what << ": start folder";
        // The picker's owner is the edit control, not the dialog.
        EXPECT_EQ(host.edit.Handle(), calls[0].owner) << step.what << ": owner";
        EXPECT_TRUE(calls[0].classic) << step.what << ": the classic-picker flag was not passed on";
        EXPECT_EQ("Pick a folder", calls[0].title) << step.what;
        EXPECT_EQ(step.field, Text(IDC_FOLDER_EDIT)) << step.what << ": field";
        EXPECT_EQ(step.installFolder, setupState.installFolder) << step.what << ": installFolder";
        EXPECT_EQ(step.installFolder, Text(IDC_FOLDER_TEXT)) << step.what << ": control 1021";
    }
}

// Only the flag's lowest bit reaches the picker.
TEST(FolderEditFlag, OnlyTheLowestBitOfTheClassicFlagCounts) {
    // Flags 2 and 3 show that the higher bit is dropped: 2 passes false and 3 passes true. With
    // the script empty, each picker call cancels.
    for (BOOL flag : {0, 1, 2, 3}) {
        script.clear();
        calls.clear();
        FolderEditHost host(flag);
        ASSERT_TRUE(host.Create());
        setupState.folderDialogWindow = host.Handle();
        ClickBrowse(host);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ((flag & 1) != 0, calls[0].classic) << "flag " << flag;
    }
    setupState.folderDialogWindow = nullptr;
}

// Browse with the real picker: the shell's folder browser opens on the field's folder; cancelled,
// it leaves the field as it was and the click applies that folder.
TEST(FolderEditBrowse, OpensTheShellBrowserOnTheFieldsFolderAndACancelAppliesThatFolder) {
    ScratchFolder start("browse-start", TempFolderPath());  // a long-standing parent: see SettleAccessTimes
    FolderEditHost host(FALSE, &PickFolder);
    ASSERT_TRUE(host.Create());
    setupState.folderDialogWindow = host.Handle();
    SetDlgItemTextA(host.Handle(), IDC_FOLDER_EDIT, start.path().c_str());

    BrowserSeen seen;
    // The click blocks in SendMessageA while the browser is open, so a second thread finds the
    // browser by its title, reads its selection and cancels it. seen is read only after the join.
    std::thread answer([&] { seen = AnswerShellBrowser("Pick a folder", "browse-start", IDCANCEL); });
    ClickBrowse(host);
    answer.join();

    ASSERT_TRUE(seen.opened) << "Browse did not open the shell's folder browser";
    EXPECT_TRUE(seen.titleShown) << "the picker's title is not shown";
    EXPECT_EQ("browse-start", seen.selection.item) << "the field's folder is not selected";
    // The selection's parent is the Temp folder in which the scratch folder was made.
    EXPECT_EQ("Temp", seen.selection.parent);
    // A cancel leaves the field as it was, and the click still applies the field's folder with the
    // product name below it.
    EXPECT_EQ(start.path(), ItemText(host.Handle(), IDC_FOLDER_EDIT));
    EXPECT_EQ(start.path() + "\\Mendara for RAID 5 ( Demo )", setupState.installFolder);
    setupState.folderDialogWindow = nullptr;
    setupState.installFolder.clear();
}

}  // namespace
