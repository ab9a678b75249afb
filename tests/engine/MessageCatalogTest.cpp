// The message catalogue against stand-in libraries, in the test host: the opening block, and
// every failure with its message and the end of the process.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "ProgramDriver.h"
#include "Sandbox.h"

namespace {

TEST(MessageCatalog, OpensTheLibraryBesideSetupOrEndsSetupWithItsMessage) {
    REQUIRE_SANDBOXED_PREFIX();
    struct Case {
        const char* what;
        const char* library;        // beside the host as ParseMSGRW5.dll; "" for none
        const char* plantedLibrary; // in the current folder only; "" for none
        const char* recordLanguage;
        DWORD exitCode;             // messageBase when the catalogue opened, else 0
        const char* message;        // the error box's text; "" when none is expected
    } const cases[] = {
        {"ordinary block", "answers_all_messages", "", "English", 6, ""},
        {"French block", "answers_all_messages", "", "French", 8, ""},
        {"French in lower case", "answers_all_messages", "", "french", 6, ""},
        {"French in capitals", "answers_all_messages", "", "FRENCH", 6, ""},
        {"French with a blank", "answers_all_messages", "", "French ", 6, ""},
        {"no library", "", "", "English", 0, "Parsing dll file ParseMsg.dll not Found, Unable to continue Further"},
        {"a library only in the current folder", "", "answers_all_messages", "English", 0,
         "Parsing dll file ParseMsg.dll not Found, Unable to continue Further"},
        {"no GetMSG", "no_getmsg", "", "English", 0, "Unable to Locate Module"},
        {"message 5 missing", "fails_message_5", "", "English", 0, "Unable to Parse Text"},
        {"message 5 missing, French", "fails_message_5", "", "French", 0, "Unable to Parse Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch("Catalog");
        const std::string hostFolder = scratch / "host";
        const std::string currentFolder = scratch / "current";
        MakeFolders(hostFolder);
        MakeFolders(currentFolder);
        const std::string host = PlaceHost(hostFolder, *c.library ? TestLibrary(c.library) : "");
        if (*c.plantedLibrary)
            CopyFileA(TestLibrary(c.plantedLibrary).c_str(), (currentFolder + "\\ParseMSGRW5.dll").c_str(), FALSE);

        ProgramRun run;
        ASSERT_TRUE(run.Start(host, currentFolder, "catalog \"" + std::string(c.recordLanguage) + "\"")) << run.error();
        if (*c.message) {
            HWND box = WaitForDialog(run.Id(), "Mendara");
            ASSERT_NE(nullptr, box) << "no message box with the caption Mendara";
            EXPECT_EQ(c.message, MessageBoxText(box));
            PressButton(box, IDOK);
        }
        DWORD exitCode = 99;
        ASSERT_TRUE(run.WaitForExit(10000, exitCode)) << "the host did not end";
        EXPECT_EQ(c.exitCode, exitCode) << "record language \"" << c.recordLanguage << "\"";
    }
}

}  // namespace
