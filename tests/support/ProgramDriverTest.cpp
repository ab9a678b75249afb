// The driver against a program that Wine ships (Notepad): start, find the window, read a
// message box, take its picture, answer it, and see the program end. It runs in a prefix of its
// own, as the install-and-remove scenarios do.
#include <gtest/gtest.h>

#include "ProgramDriver.h"
#include "WindowPicture.h"

namespace {

TEST(ProgramDriver, WorksAnotherProgramsWindowsAndMessageBoxes) {
    char windows[MAX_PATH];
    ASSERT_NE(0u, GetWindowsDirectoryA(windows, MAX_PATH));
    ProgramRun notepad;
    ASSERT_TRUE(notepad.Start(std::string(windows) + "\\notepad.exe", windows)) << notepad.error();

    HWND main = WaitForTopWindow(notepad.Id(), "Notepad", nullptr);
    ASSERT_NE(nullptr, main) << "no Notepad window";
    HWND edit = FindWindowExA(main, nullptr, "Edit", nullptr);
    ASSERT_NE(nullptr, edit);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("changed"));
    SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ("changed", WindowText(edit));

    PressCloseBox(main);
    HWND question = WaitForDialog(notepad.Id(), "Notepad");
    ASSERT_NE(nullptr, question) << "no question when closing a changed text";
    EXPECT_NE(std::string::npos, MessageBoxText(question).find("Untitled")) << MessageBoxText(question);

    EXPECT_TRUE(SaveWindowPicture(question, "driver-notepad-question")) << "no picture of the question";

    PressButton(question, IDNO);
    DWORD exitCode = 1;
    ASSERT_TRUE(notepad.WaitForExit(10000, exitCode)) << "Notepad did not end after No";
    EXPECT_EQ(0u, exitCode);
}

}  // namespace
