// Common dialogs that the test's own process runs modally (the shell's folder browser, the
// classic file dialog), looked at and answered from a second thread while the test's thread
// waits in them. Answer them with PressButton (ProgramDriver.h).
#pragma once

#include <windows.h>
#include <string>

// How long a second thread waits for what the test's thread shows.
const DWORD kOwnDialogWaitMs = 20000;

// A dialog of this process with the caption (null: any); null if none appears in time.
HWND WaitForOwnDialog(const char* caption);

// The item that the shell's folder browser has selected, and that item's parent.
struct BrowserSelection {
    std::string item;
    std::string parent;
};

// What a second thread saw of the shell's folder browser that it answered.
struct BrowserSeen {
    bool opened = false;
    bool titleShown = false;     // the picker's title is one of the browser's texts
    BrowserSelection selection;  // once its item was the expected one, or when the time was up
};

// Waits for this process's shell folder browser, notes what it shows once `expectedItem` is
// selected (the browser moves to its start folder as it initialises) and presses `button`.
// Run it on a second thread while the test's thread opens the browser.
BrowserSeen AnswerShellBrowser(const std::string& title, const std::string& expectedItem, int button);
