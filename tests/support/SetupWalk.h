// A user's walk through setup.exe, for the scenarios, the demo and the benchmark: setup's windows
// told apart (most are captioned "Mendara"), and a whole run that takes given answers, with a
// picture of every window it passes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ProgramDriver.h"
#include "WindowPicture.h"

HWND WaitForSplash(DWORD processId, DWORD timeoutMs = 10000);
HWND WaitForLanguageDialog(DWORD processId, DWORD timeoutMs = 20000);
HWND WaitForFolderDialog(DWORD processId, DWORD timeoutMs = 10000);
HWND WaitForProgressDialog(DWORD processId, DWORD timeoutMs = 10000);
// A message box of setup: caption "Mendara", or the quit question's own.
HWND WaitForSetupMessage(DWORD processId, DWORD timeoutMs = 10000);

// Selects the language in the language dialog, as a user picking it from the list does.
bool SelectLanguage(HWND languageDialog, const std::string& language);

struct SetupAnswers {
    std::string language = "English";
    std::string browseTo;          // a folder picked with Browse; empty: the proposed folder is taken
    bool desktopShortcuts = true;  // the desktop question
    bool replaceInstalled = true;  // the question before an installation is overwritten
    // Pictures of the windows passed: setup-splash, -language, -folder, -browse, -folder-browsed,
    // -progress-midway, -progress-end or -progress-incomplete, -message-<kind of message box>.
    PictureChoice pictures;
};

struct SetupWalkResult {
    bool ended = false;                 // setup ended within the walk's time
    DWORD exitCode = 0;
    std::string installFolder;          // as the folder dialog showed it when Next was pressed
    TreeSelection browserSelection;     // what the folder browser had selected when it was confirmed
    std::vector<std::string> messages;  // the message boxes' texts, in order
    int progressAtEnd = -1;             // the bar's position when the copy was over (at its first message)
    std::string groupAtEnd;             // the progress dialog's group box text at that moment
    std::string stuck;                  // where the walk lost its way, if it did
    double copySeconds = 0;             // from the progress dialog's appearance to the end of copying
};

// From setup's start to its end: the splash, the language, the proposed folder, the progress
// dialog and every message box, answered as `answers` says.
SetupWalkResult WalkThroughSetup(ProgramRun& setup, const SetupAnswers& answers);
