// The path of a language picture, for each kind, recorded language and current folder.
#include <gtest/gtest.h>

#include <string>

#include "InstallationRecord.h"
#include "LanguageBitmapPath.h"
#include "RecordSnapshot.h"

namespace {

std::string CurrentFolder() {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

TEST(LanguageBitmapPath, NamesThePictureOnTheCurrentDriveForTheRecordedLanguage) {
    RecordSnapshot record;
    const std::string before = CurrentFolder();
    char tempBuffer[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, tempBuffer);
    std::string temp = tempBuffer;
    temp.pop_back();  // C:\users\root\Temp
    // \\localhost\share is a share inside the test prefix (tools/lib/common.sh).
    const std::string share = "\\\\localhost\\share";
    struct Case {
        std::string language;
        std::string kind;
        std::string folder;
        std::string expected;
    } const cases[] = {
        {"English", "Common", temp, "C:\\Images\\SetupCommonScreenEnglish.bmp"},
        {"English", "Splash", temp, "C:\\Images\\FlashScreenEnglish.bmp"},
        {"Dutch", "Common", temp, "C:\\Images\\SetupCommonScreenDutch.bmp"},
        {"Dutch", "Splash", temp, "C:\\Images\\FlashScreenDutch.bmp"},
        {"French", "Common", temp, "C:\\Images\\SetupCommonScreenFrench.bmp"},
        {"French", "Splash", temp, "C:\\Images\\FlashScreenFrench.bmp"},
        {"English", "splash", temp, "C:\\Images\\SetupCommonScreenEnglish.bmp"},  // kinds compare exactly
        {"German", "Common", temp, temp},                                            // no German pictures
        {"german", "Splash", temp, temp},
        {"english", "Common", temp, temp},                                           // languages compare exactly
        {"English", "Common", "T:\\", "T:\\Images\\SetupCommonScreenEnglish.bmp"},
        // A network folder keeps its first character, a backslash.
        {"English", "Common", share, "\\:\\Images\\SetupCommonScreenEnglish.bmp"},
    };
    for (const Case& c : cases) {
        SetRecordValue(InstallationRecord::kLanguage, c.language);
        ASSERT_TRUE(SetCurrentDirectoryA(c.folder.c_str())) << "cannot make " << c.folder << " the current folder";
        char result[MAX_PATH];
        memset(result, 'x', sizeof result);
        LanguageBitmapPath(c.kind, result);
        EXPECT_EQ(c.expected, std::string(result))
            << "kind \"" << c.kind << "\", language \"" << c.language << "\", current folder " << c.folder;
    }
    SetCurrentDirectoryA(before.c_str());
}

}  // namespace
