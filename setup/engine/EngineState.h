// What the installation engine shares process-wide, beside setupState: the paths of the file
// being handled, the folder for the next shortcut, the worker's thread and the request to stop it.
#pragma once

#include <atomic>
#include <string>

#include "Handles.h"

struct EngineState {
    std::string sourceFolder;    // setup's current folder, read when the worker starts
    std::string sourcePath;      // the file being copied
    std::string targetPath;      // where it is being copied to
    std::string shortcutFolder;  // where WriteShortcut saves the next shortcut
    UniqueHandle installThread;  // the worker, once the progress dialog has started it
    // Set by the progress dialog when the user ends setup while the worker runs; the worker
    // then stops before its next file and writes nothing more.
    std::atomic<bool> stopRequested{false};
};

extern EngineState engineState;
