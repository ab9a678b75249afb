// setup.exe from its start: the record's start values, the splash, the language dialog only
// after the splash, and the ways out of the first two dialogs. Each case runs in a prefix of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BuildTree.h"
#include "FileFixtures.h"
#include "InstallationRecord.h"
#include "ProgramDriver.h"
#include "RecordFixtures.h"
#include "RegistryStore.h"
#include "ResourceIds.h"
#include "Sandbox.h"
#include "SetupWalk.h"
#include "WindowPicture.h"

namespace {

// A record value as RegistryStore reads it: "(no key)" when the key is missing, "" for a missing value.
std::string StoredRecordValue(const char* name) {
    std::string value = "(no key)";
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, name, value);
    return value;
}

// setup.exe with the test message library beside it, in a scratch distribution folder.
class SetupFlowScenario : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SANDBOXED_PREFIX();
        ASSERT_TRUE(CopyFileA(BuildPath("setup/setup.exe").c_str(), (folder.path() + "\\setup.exe").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA(BuildPath("tests/flow/ParseMSGRW5.dll").c_str(), (folder.path() + "\\ParseMSGRW5.dll").c_str(), FALSE));
    }

    // Starts setup and waits through the splash for the language dialog; the splash must be gone
    // by then, and the run at least three seconds old.
    HWND StartToLanguageDialog(ProgramRun& setup) {
        const DWORD started = GetTickCount();
        EXPECT_TRUE(setup.Start(folder.path() + "\\setup.exe", folder.path())) << setup.error();
        HWND splash = WaitForTopWindow(setup.Id(), "#32770", nullptr, 10000);
        EXPECT_NE(nullptr, splash) << "no splash";
        if (!splash) return nullptr;
        HWND dialog = WaitForDialogOtherThan(setup.Id(), "Mendara", splash, 15000);
        EXPECT_NE(nullptr, dialog) << "no language dialog";
        EXPECT_FALSE(IsWindow(splash) && IsWindowVisible(splash)) << "the splash is still on the screen";
        EXPECT_GE(GetTickCount() - started, 3000u) << "the language dialog came before the splash's three seconds";
        return dialog;
    }

    ScratchFolder folder{"setup-flow"};
};

TEST_F(SetupFlowScenario, RecordsTheStartValuesThenShowsTheSplashForThreeSeconds) {
    SetRecordValue(InstallationRecord::kFilePath, "C:\\earlier");
    SetRecordValue(InstallationRecord::kLanguage, "German");
    SetRecordValue(InstallationRecord::kLngFile, "FrenchW.dat");
    ProgramRun setup;
    ASSERT_TRUE(setup.Start(folder.path() + "\\setup.exe", folder.path())) << setup.error();
    HWND splash = WaitForTopWindow(setup.Id(), "#32770", nullptr, 10000);
    ASSERT_NE(nullptr, splash) << "no splash";
    HWND picture = GetDlgItem(splash, IDC_SPLASH_PICTURE);
    ASSERT_NE(nullptr, picture) << "the first window is not the splash";
    RECT size{};
    GetClientRect(picture, &size);
    EXPECT_EQ(305, size.right) << "the picture control takes the picture's width";
    EXPECT_EQ(255, size.bottom) << "and its height";
    EXPECT_EQ(0, GetWindowLongA(splash, GWL_STYLE) & WS_CAPTION) << "the splash has a caption";

    // On the screen: the picture in its shades of teal, pale yellow around it. The splash's
    // thread runs no message loop, so it must paint itself when it is created; the test looks
    // until the painting is there, within the splash's three seconds.
    RECT shown{}, whole{};
    GetWindowRect(picture, &shown);
    GetWindowRect(splash, &whole);
    // Under Wine the dialog is wider than its picture; the strip beside it, short of the frame,
    // shows the background.
    const int frame = GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXBORDER);
    const RECT beside{shown.right, shown.top, std::max<LONG>(shown.right, whole.right - frame), shown.top + 10};
    size_t teal = 0, notYellow = 0, pixels = 0;
    const DWORD start = GetTickCount();
    do {
        const std::vector<COLORREF> picturePixels = ScreenPixels(shown);
        pixels = picturePixels.size();
        teal = 0;
        for (COLORREF p : picturePixels) teal += GetBValue(p) >= GetRValue(p) && GetGValue(p) > GetRValue(p);
        notYellow = 0;
        if (beside.right > beside.left)
            for (COLORREF p : ScreenPixels(beside)) notYellow += p != RGB(253, 250, 130);
        if (teal > pixels * 9 / 10 && notYellow == 0) break;
        Sleep(50);
    } while (GetTickCount() - start < 2000);
    EXPECT_EQ(305u * 255u, pixels);
    EXPECT_GT(teal, pixels * 9 / 10) << "the picture is not on the screen";
    EXPECT_EQ(0u, notYellow) << "pixels beside the picture that are not pale yellow";

    // The record's start values are in place before the splash shows; LngFile is left alone.
    EXPECT_EQ(TempFolderPath() + "\\mnsetupdir\\FendraEnglish.dat", StoredRecordValue(InstallationRecord::kFilePath));
    EXPECT_EQ("English", StoredRecordValue(InstallationRecord::kLanguage));
    EXPECT_EQ("FrenchW.dat", StoredRecordValue(InstallationRecord::kLngFile));
}

TEST_F(SetupFlowScenario, TheLanguageDialogFollowsTheSplashAndEveryWayOutEndsSetupAtOnce) {
    struct Case {
        const char* what;
        void (*leave)(HWND dialog);
    } const cases[] = {
        {"Exit", [](HWND dialog) { PressButton(dialog, IDCANCEL); }},
        {"Esc", [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }},
        {"close box", [](HWND dialog) { PressCloseBox(dialog); }},
    };
    for (const Case& c : cases) {
        DeleteRecord();
        ProgramRun setup;
        HWND dialog = StartToLanguageDialog(setup);
        ASSERT_NE(nullptr, dialog) << c.what;
        HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
        EXPECT_EQ("Dutch", ComboItem(list, ComboSelection(list))) << c.what << ": the first choice";
        c.leave(dialog);
        DWORD exitCode = 1;
        ASSERT_TRUE(setup.WaitForExit(10000, exitCode)) << c.what << " did not end setup";
        EXPECT_EQ(0u, exitCode) << c.what;
        EXPECT_EQ(TempFolderPath() + "\\mnsetupdir\\FendraEnglish.dat", StoredRecordValue(InstallationRecord::kFilePath)) << c.what;
        EXPECT_EQ("English", StoredRecordValue(InstallationRecord::kLanguage)) << c.what;
        EXPECT_EQ("", StoredRecordValue(InstallationRecord::kLngFile)) << c.what << ": LngFile was written";
    }
}

TEST_F(SetupFlowScenario, NextLeadsToTheFolderDialogWhoseQuitEndsTheRun) {
    ProgramRun setup;
    HWND language = StartToLanguageDialog(setup);
    ASSERT_NE(nullptr, language);
    PressButton(language, IDOK);
    HWND folderDialog = WaitForDialogOtherThan(setup.Id(), "Mendara", language, 10000);
    ASSERT_NE(nullptr, folderDialog) << "no folder dialog after Next";
    ASSERT_NE(nullptr, GetDlgItem(folderDialog, IDC_FOLDER_TEXT)) << "a message instead: " << MessageBoxText(folderDialog);
    EXPECT_EQ("C:\\Program Files\\Mendara for RAID 5 ( Demo )", ItemText(folderDialog, IDC_FOLDER_TEXT));
    PressCloseBox(folderDialog);
    HWND question = WaitForDialog(setup.Id(), "Setup for Mendara RAID 5");
    ASSERT_NE(nullptr, question);
    PressButton(question, IDYES);
    DWORD exitCode = 1;
    ASSERT_TRUE(setup.WaitForExit(10000, exitCode));
    EXPECT_EQ(0u, exitCode);
}

bool IsQuestion(HWND window) {
    return GetDlgItem(window, IDYES) != nullptr;
}

bool IsNotice(HWND window) {
    return GetDlgItem(window, IDC_PROGRESS_BAR) == nullptr && GetDlgItem(window, IDYES) == nullptr &&
           !MessageBoxText(window).empty();
}

// The whole run from the distribution folder: the language chosen in the first dialog and the
// folder accepted in the second reach the installation and its record.
TEST_F(SetupFlowScenario, ACompleteRunInstallsIntoTheAcceptedFolderWithTheChosenLanguage) {
    const std::string dist = BuildPath("dist");
    const std::string installed = "C:\\Program Files\\Mendara for RAID 5 ( Demo )";
    ProgramRun setup;
    ASSERT_TRUE(setup.Start(dist + "\\setup.exe", dist)) << setup.error();
    HWND language = WaitForDialog(setup.Id(), "Mendara", 15000);
    ASSERT_NE(nullptr, language) << "no language dialog";
    HWND list = GetDlgItem(language, IDC_LANGUAGE_LIST);
    ASSERT_NE(nullptr, list) << "not the language dialog";
    ASSERT_TRUE(SelectLanguage(language, "French"));
    PressButton(language, IDOK);

    HWND folderDialog = WaitForDialogOtherThan(setup.Id(), "Mendara", language, 10000);
    ASSERT_NE(nullptr, folderDialog) << "no folder dialog";
    ASSERT_EQ(installed, ItemText(folderDialog, IDC_FOLDER_TEXT));
    PressButton(folderDialog, IDOK);

    HWND question = WaitForDialogWhere(setup.Id(), "Mendara", &IsQuestion, 60000);
    ASSERT_NE(nullptr, question) << "the installation did not reach its question about desktop shortcuts";
    PressButton(question, IDYES);
    HWND notice = WaitForDialogWhere(setup.Id(), "Mendara", &IsNotice, 20000);
    ASSERT_NE(nullptr, notice) << "no completion notice";
    PressButton(notice, IDOK);
    DWORD exitCode = 1;
    ASSERT_TRUE(setup.WaitForExit(20000, exitCode)) << "setup did not end after the installation";
    EXPECT_EQ(0u, exitCode);

    EXPECT_EQ(installed, StoredRecordValue(InstallationRecord::kFilePath));
    EXPECT_EQ("English", StoredRecordValue(InstallationRecord::kLanguage));
    EXPECT_EQ("FrenchW.dat", StoredRecordValue(InstallationRecord::kLngFile));
    EXPECT_TRUE(FileExists(installed + "\\MNraid5.exe"));
}

}  // namespace
