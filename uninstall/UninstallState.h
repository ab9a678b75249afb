// The process-wide state of one uninstall run: what was found, what was chosen, and what the
// removal worker hands back. One instance, zero-initialised at start, never reset.
#pragma once

#include <atomic>
#include <string>

#include "EditionCatalog.h"
#include "ProtectedFolders.h"

enum class RemovalOutcome : int {
    NotStarted = 0,  // the worker never got to it
    Removed,         // shortcuts, folder and record are gone
    Refused,         // a protected folder: nothing was touched
    FilesLeft        // something in the folder could not be deleted; the record stays
};

// What the removal did with one position of the removal list.
struct EditionRemoval {
    RemovalOutcome outcome = RemovalOutcome::NotStarted;
    FolderVerdict verdict = FolderVerdict::Allowed;  // why a refused folder was refused
    std::string folder;                               // the folder as recorded
};

inline constexpr int kListRoom = 14;

struct UninstallState {
    // Entry k of the selection list; after Proceed, the removal list.
    ProductEdition foundEditions[kListRoom] = {};
    int foundCount = 0;
    int chosenIndex = 0;
    std::string currentFolder;  // the worker's alone
    // Set to 1 by the worker after it has written `removals`; the paint handler reads it.
    std::atomic<int> removalDone{0};
    EditionRemoval removals[kListRoom];  // by position of the removal list
};

extern UninstallState uninstallState;
