// The path of a language picture, for each kind, recorded language and current folder.
#include <gtest/gtest.h>

#include <string>

#include "FileFixtures.h"
#include "InstallationRecord.h"
#include "LanguageBitmapPath.h"
#include "RecordFixtures.h"

namespace {

TEST(LanguageBitmapPath, NamesThePictureOnTheCurrentDriveForTheRecordedLanguage) {
    RecordSnapshot record;
    CurrentFolderScope current;
    const std::string temp = TempFolderPath();  // C:\users\root\Temp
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
        ASSERT_TRUE(current.Enter(c.folder)) << "cannot make " << c.folder << " the current folder";
        char result[MAX_PATH];
        memset(result, 'x', sizeof result);
        LanguageBitmapPath(c.kind, result);
        EXPECT_EQ(c.expected, std::string(result))
            << "kind \"" << c.kind << "\", language \"" << c.language << "\", current folder " << c.folder;
    }
}

}  // namespace
