// A second run of setup over an installation: the question before anything is replaced,
// answered Cancel and then OK.
#include "Scenario.h"

#include "InstallManifest.h"
#include "InstallationRecord.h"

namespace {

class Reinstall : public Scenario {};

TEST_F(Reinstall, CancelAtTheOverwriteQuestionKeepsTheInstallationAndOkReplacesIt) {
    ASSERT_EQ("", RunSetup({}).stuck);
    // Since the installation the program has been changed and made read-only, and a picture deleted.
    const std::string program = std::string(kDefaultFolder) + "\\MNraid5.exe";
    const std::string picture = std::string(kDefaultFolder) + "\\step5.bmp";
    ASSERT_TRUE(WriteTextFile(program, "changed since the installation"));
    ASSERT_TRUE(SetFileAttributesA(program.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(DeleteFileA(picture.c_str()));

    struct Case {
        const char* answer;
        bool replace;
        Texts messages;
        const char* lngFile;
    } const cases[] = {
        {"Cancel", false, {kOverwriteQuestion}, "EnglishW.dat"},
        {"OK", true, {kOverwriteQuestion, kDesktopQuestion, kCompletionNotice}, "GermanW.dat"},
    };
    for (const Case& c : cases) {
        SetupAnswers answers;
        answers.language = "German";
        answers.replaceInstalled = c.replace;
        if (!c.replace) answers.pictures = {"setup-message-overwrite-question"};
        const SetupWalkResult setup = RunSetup(answers);
        ASSERT_EQ("", setup.stuck) << c.answer;
        EXPECT_EQ(0u, setup.exitCode) << c.answer;
        EXPECT_EQ(c.messages, setup.messages) << c.answer;
        EXPECT_EQ(c.lngFile, RecordValue(InstallationRecord::kLngFile)) << c.answer;
        ExpectShortcuts(kDefaultFolder);
        if (c.replace) {
            EXPECT_EQ(kDefaultFolder, RecordValue(InstallationRecord::kFilePath)) << c.answer;
            ExpectCopies(kDefaultFolder, InstallManifest::kCount);
        } else {
            EXPECT_EQ("changed since the installation", ReadTextFile(program)) << c.answer << ": the program was replaced";
            EXPECT_TRUE(IsReadOnly(program)) << c.answer;
            EXPECT_FALSE(Exists(picture)) << c.answer << ": " << picture << " was copied";
            // Every run records its start values first; after Cancel the record names no installation.
            EXPECT_EQ(StartFilePath(), RecordValue(InstallationRecord::kFilePath)) << c.answer;
        }
    }
}

}  // namespace
