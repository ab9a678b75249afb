// The language dialog and the language picture path in the test host, driven from outside.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "InstallationRecord.h"
#include "RecordFixtures.h"
#include "ResourceIds.h"
#include "Sandbox.h"
#include "SetupWalk.h"

namespace {

// The list opens with Dutch, the first of four languages in this order, selected. Next without a
// selection takes Dutch; selecting French or German first takes that language.
TEST(LanguageDialogScenario, ListsTheFourLanguagesAndNextTakesTheSelectedOne) {
    REQUIRE_SANDBOXED_PREFIX();
    struct Case {
        bool select;  // false: leave the list as it opens
        const char* chosen;
    } const cases[] = {{false, "Dutch"}, {true, "French"}, {true, "German"}};
    for (const Case& c : cases) {
        HostRun run;
        ASSERT_TRUE(run.Start("language")) << run.program().error();
        HWND dialog = WaitForDialog(run.Id(), "Mendara");
        ASSERT_NE(nullptr, dialog) << c.chosen;
        HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
        ASSERT_EQ(4, ComboCount(list));
        const char* const languages[] = {"Dutch", "English", "French", "German"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(languages[i], ComboItem(list, i)) << "item " << i;
        EXPECT_EQ(0, ComboSelection(list)) << "the first language is not selected at the start";
        EXPECT_EQ("&Next", ItemText(dialog, IDOK));
        EXPECT_EQ("&Exit", ItemText(dialog, IDCANCEL));
        if (c.select) {
            ASSERT_TRUE(SelectLanguage(dialog, c.chosen)) << c.chosen;
        }
        PressButton(dialog, IDOK);
        DWORD exitCode = 1;
        ASSERT_TRUE(run.WaitForExit(exitCode)) << c.chosen;
        // languageName comes from the result file, which the host writes after DoModal has
        // returned 1.
        EXPECT_EQ(c.chosen, run.Value("languageName"));
        EXPECT_EQ("1", run.Value("result")) << "DoModal's result";
    }
}

// This covers three ways to have no usable language. One is a missing record key, which the folder
// dialog accepts but LanguageBitmapPath does not. In each case the host shows the message and ends
// with exit code 0.
TEST(LanguageBitmapPathScenario, WithoutARecordedLanguageSetupEndsWithAMessage) {
    REQUIRE_SANDBOXED_PREFIX();
    struct Case {
        const char* what;
        void (*prepare)();
    } const cases[] = {
        {"no record key", [] { DeleteRecord(); }},
        {"no Language value", [] { SetRecordValue(InstallationRecord::kFilePath, "x"); DeleteRecordValue(InstallationRecord::kLanguage); }},
        {"an empty Language", [] { SetRecordValue(InstallationRecord::kLanguage, ""); }},
    };
    for (const Case& c : cases) {
        // Each case prepares the record before its own run, so the host reads the record as that
        // case left it.
        c.prepare();
        HostRun run;
        // The host reads Common as the kind, and the quoted path that Start appends as the result
        // file.
        ASSERT_TRUE(run.Start("bitmap-path Common")) << run.program().error();
        HWND box = WaitForDialog(run.Id(), "Mendara");
        ASSERT_NE(nullptr, box) << c.what << ": no message";
        EXPECT_EQ("Unable to determine Language Key", MessageBoxText(box)) << c.what;
        PressButton(box, IDOK);
        DWORD exitCode = 1;
        ASSERT_TRUE(run.WaitForExit(exitCode)) << c.what;
        EXPECT_EQ(0u, exitCode) << c.what;
        // With no result file, LanguageBitmapPath ended the process instead of returning to
        // WriteResult.
        EXPECT_FALSE(run.ResultWritten()) << c.what << ": LanguageBitmapPath returned";
    }
}

}  // namespace
