// The demo distribution that the build assembles in build/<arch>/dist: its files, its message
// library and its programs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BuildTree.h"
#include "EngineFixture.h"
#include "InstallManifest.h"
#include "InstallationRecord.h"
#include "ProgramDriver.h"
#include "Sandbox.h"
#include "SetupState.h"

namespace {

// Every distribution file is looked up under the dist folder of the build tree.
std::string Dist(const std::string& name) {
    return BuildPath("dist/" + name);
}

// Compares the tail case-insensitively, so step1.BMP counts as a .bmp. A name shorter than the
// ending never matches.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && lstrcmpiA(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

// How a file of each kind begins.
std::string ExpectedStart(const std::string& name) {
    if (EndsWith(name, ".exe") || EndsWith(name, ".dll")) return "MZ";
    if (EndsWith(name, ".bmp")) return "BM";
    if (EndsWith(name, ".avi")) return "RIFF";
    if (EndsWith(name, ".chm")) return "ITSF";
    if (EndsWith(name, ".bat")) return "@echo off";
    // Only names ending in W.dat are taken as UTF-16. Any other .dat falls through to the
    // product-name text below.
    if (EndsWith(name, "W.dat")) return "\xFF\xFE";  // UTF-16 text
    // Every name without one of the endings above must begin with the product name.
    return "Mendara for RAID 5 ( Demo )";
}

TEST(Distribution, HoldsSetupItsLibraryEveryManifestFileAndTheLanguagePictures) {
    for (const char* entry : InstallManifest::kFiles) {
        // Only as many leading bytes as the expected start has are compared, so a shorter file
        // fails.
        const std::string content = ReadTextFile(Dist(entry));
        EXPECT_EQ(ExpectedStart(entry), content.substr(0, ExpectedStart(entry).size())) << entry;
    }
    EXPECT_TRUE(Exists(Dist("setup.exe")));
    for (const char* language : {"English", "Dutch", "French"}) {
        for (const std::string kind : {"FlashScreen", "SetupCommonScreen"}) {
            const std::string path = Dist("Images/" + kind + language + ".bmp");
            // A null handle means the picture is missing or cannot be read as a bitmap, and it
            // stops the test.
            BitmapHandle picture(static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
            ASSERT_TRUE(picture) << path;
            BITMAP size{};
            GetObjectA(picture.Get(), sizeof size, &size);
            // Only the common-screen pictures have a limit, 347 by 87 at most. The flash-screen
            // pictures just have to load.
            if (kind == "SetupCommonScreen") {
                EXPECT_LE(size.bmWidth, 347) << path << " is wider than the banner it replaces";
                EXPECT_LE(size.bmHeight, 87) << path << " is taller than the banner it replaces";
            }
        }
    }
}

// The library answers exactly the numbers that setup asks for, in the block that the record's
// "Language" gives, in that language.
TEST(Distribution, MessageLibraryAnswersWhatSetupAsks) {
    REQUIRE_SANDBOXED_PREFIX();
    LibraryHandle library(LoadLibraryA(Dist("ParseMSGRW5.dll").c_str()));
    ASSERT_TRUE(library);
    // The cast goes through void* to turn the FARPROC into the GetMsgEntry type.
    const auto getMsg = reinterpret_cast<GetMsgEntry>(reinterpret_cast<void*>(GetProcAddress(library.Get(), "GetMSG")));
    ASSERT_NE(nullptr, getMsg) << "no export GetMSG";

    // The lower-case french gets base 6, the same as no record, so the language match is
    // case-sensitive and anything unmatched falls back to English.
    struct Case {
        const char* recordLanguage;  // null: no installation record
        int base;
        const char* groupText;       // message base + 2
    } const cases[] = {
        {"English", 6, "Installing Mendara for RAID 5 ( Demo )"},
        {"French", 8, "Installation de Mendara for RAID 5 ( Demo )"},
        {"french", 6, "Installing Mendara for RAID 5 ( Demo )"},
        {nullptr, 6, "Installing Mendara for RAID 5 ( Demo )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordLanguage ? c.recordLanguage : "no record");
        // Each case starts with no record, so a language from the previous case cannot carry over.
        DeleteRecord();
        if (c.recordLanguage) SetRecordValue(InstallationRecord::kLanguage, c.recordLanguage);
        std::set<int> asked;
        for (int n = 0; n < c.base; ++n) asked.insert(n);
        // For base 6 the asked set is 0 to 5 plus 8, 9, 10, 11, 14, 15, 16 and 92.
        for (int offset : {2, 3, 4, 5, 8, 9, 10, 86}) asked.insert(c.base + offset);
        // Trying -1 to 200 makes the library refuse every number outside the set, negatives
        // included.
        for (int number = -1; number <= 200; ++number) {
            char buffer[256];
            // Filling the buffer with x shows an unterminated answer: memchr then finds no zero
            // byte in the 256.
            memset(buffer, 'x', sizeof buffer);
            const bool answered = getMsg(number, buffer) != 0;
            EXPECT_EQ(asked.count(number) == 1, answered) << "number " << number;
            if (answered) {
                EXPECT_NE(nullptr, memchr(buffer, '\0', sizeof buffer)) << "number " << number << " not terminated";
                EXPECT_NE('\0', buffer[0]) << "number " << number << " is empty";
            }
        }
        char buffer[256] = {};
        // A second call, into a zeroed buffer, checks the text of base + 2 itself in the record's
        // language.
        getMsg(c.base + 2, buffer);
        EXPECT_STREQ(c.groupText, buffer);
    }
    // The record is removed again, so later tests start without it.
    DeleteRecord();
}

TEST(Distribution, ProductProgramsSayWhatTheyAre) {
    struct Case {
        const char* program;
        const char* caption;
        const char* says;
    } const cases[] = {
        {"MNraid5.exe", "Mendara RAID5", "RAID 5 recovery program"},
        {"MNraid5DS.exe", "Mendara RAID5 De-Stripper", "RAID 5 de-stripper"},
        {"RepairWMI.exe", "Mendara WMI Repair", "WMI repair tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ProgramRun run;
        ASSERT_TRUE(run.Start(Dist(c.program), BuildPath("dist"))) << run.error();
        // The window is found among the started process's windows by its caption.
        HWND box = WaitForDialog(run.Id(), c.caption);
        ASSERT_NE(nullptr, box) << "no window \"" << c.caption << "\"";
        const std::string text = MessageBoxText(box);
        EXPECT_NE(std::string::npos, text.find("Mendara for RAID 5 ( Demo )")) << text;
        EXPECT_NE(std::string::npos, text.find(c.says)) << text;
        PressButton(box, IDOK);
        // The 99 start value keeps an exit code that was never set from passing, and the program
        // must exit within ten seconds of OK.
        DWORD exitCode = 99;
        ASSERT_TRUE(run.WaitForExit(10000, exitCode));
        EXPECT_EQ(0u, exitCode);
    }
}

}  // namespace
