// Common dialogs that the test's own process runs modally (the shell's folder browser, the
// classic file dialog), looked at and answered from a second thread while the test's thread
// waits in them. Answer them with PressButton (ProgramDriver.h).
#pragma once

#include <windows.h>
#include <string>

const DWORD kOwnDialogWaitMs = 20000;

// Asks until the answer is yes or the time is up.
template <typename Check>
void PollUntil(Check check) {
    const DWORD start = GetTickCount();
    while (!check() && GetTickCount() - start < kOwnDialogWaitMs) Sleep(50);
}

// A visible dialog of this process with the caption (null: any) that holds a child of the class
// (null: any); null if none appears in time.
HWND WaitForOwnDialog(const char* caption, const char* childClass);
HWND ChildOfClass(HWND window, const char* className);
bool HasChildWithText(HWND window, const std::string& text);

// The item that the shell's folder browser has selected, and that item's parent.
struct BrowserSelection {
    std::string item;
    std::string parent;
};
// The selection once its item is `expected` (the browser moves to its start folder as it
// initialises), or as it is when the time is up.
BrowserSelection WaitForBrowserSelection(HWND browser, const std::string& expected);
