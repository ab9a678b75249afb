// A user's walk through the uninstaller: its dialog, its choice, its wait window and its closing
// message, with a picture of each when asked.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ProgramDriver.h"

struct UninstallWalkResult {
    bool ended = false;
    DWORD exitCode = 0;
    std::string label;                  // the dialog's line above the list, as it opened
    std::vector<std::string> editions;  // the list's entries
    std::vector<std::string> messages;  // the message boxes' texts, in order
    std::string stuck;
};

// Chooses the entry `choice` ("All", an edition's text, or empty for the one first selected),
// presses "Proceed >>" and answers every message with OK.
UninstallWalkResult WalkThroughUninstall(ProgramRun& uninstall, const std::string& choice, bool takePictures);
