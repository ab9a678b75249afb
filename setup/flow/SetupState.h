// The process-wide state of one setup run: the user's choices, the language message library,
// and the stage through which the threads hand over to each other.
#pragma once

#include <windows.h>
#include <atomic>
#include <string>

enum SetupStage : int {
    Waiting = 0,   // nothing ready yet, or a new decision is awaited
    Go = 1,        // the step the main thread waits for is done
    Finished = 10  // the worker has written the installation record; setup is to end
};

// GetMSG of the language message library: message number, 256-byte buffer; non-zero on success.
using GetMsgEntry = int(__cdecl*)(int number, char* buffer);

struct SetupState {
    std::string installFolder;
    std::string languageName;
    std::atomic<int> stage{Waiting};
    HWND folderDialogWindow = nullptr;
    GetMsgEntry messageEntry = nullptr;
    char messageText[256] = {};
    int messageBase = 0;
    HMODULE messageLibrary = nullptr;  // loaded once, never unloaded
};

extern SetupState setupState;
