// A user's walk through the uninstaller: its dialog, its choice, its wait window and its closing
// message, with a picture of each when asked.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ProgramDriver.h"
#include "WindowPicture.h"

struct UninstallAnswers {
    std::string choice;      // "All", an edition's text, or empty for the entry first selected
    bool openAbout = false;  // opens the About box from the system menu first, and closes it
    // Pictures of the windows passed: uninstall-one-edition, -several-editions, -about,
    // -wait-window, -result, -nothing-installed.
    PictureChoice pictures;
};

struct UninstallWalkResult {
    bool ended = false;
    DWORD exitCode = 0;
    std::string label;                  // the dialog's line above the list, as it opened
    std::vector<std::string> editions;  // the list's entries
    bool aboutOpened = false;
    bool waitWindowSeen = false;        // on the screen, and still there once its picture was taken
    std::vector<std::string> messages;  // the message boxes' texts, in order
    std::string stuck;
};

// Chooses the entry, presses "Proceed >>" and answers every message with OK.
UninstallWalkResult WalkThroughUninstall(ProgramRun& uninstall, const UninstallAnswers& answers);
