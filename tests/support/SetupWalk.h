// A user's walk through setup.exe, for the scenarios, the demo and the benchmark: setup's windows
// told apart (most are captioned "Mendara"), and a whole run that takes given answers, with a
// picture of every window it passes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ProgramDriver.h"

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
    bool desktopShortcuts = true;  // the desktop question
    bool replaceInstalled = true;  // the question before an installation is overwritten
    bool takePictures = false;     // of every window passed, named setup-<what>
};

struct SetupWalkResult {
    bool ended = false;                 // setup ended within the walk's time
    DWORD exitCode = 0;
    std::string installFolder;          // as the folder dialog proposed and accepted it
    std::vector<std::string> messages;  // the message boxes' texts, in order
    std::string stuck;                  // where the walk lost its way, if it did
    double copySeconds = 0;             // from the progress dialog's appearance to the end of copying
};

// From setup's start to its end: the splash, the language, the proposed folder, the progress
// dialog and every message box, answered as `answers` says.
SetupWalkResult WalkThroughSetup(ProgramRun& setup, const SetupAnswers& answers);
