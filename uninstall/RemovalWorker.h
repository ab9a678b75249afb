// The removal of the chosen editions, on a worker thread under the wait window.
#pragma once

#include <string>
#include <vector>

#include "EditionCatalog.h"
#include "UninstallState.h"

// Removes one edition: judges its recorded folder, and unless it is refused deletes the
// edition's shortcuts, empties and removes the folder, and empties the record when the folder
// is gone. `desktopFolder` is the current user's Desktop folder.
EditionRemoval RemoveEdition(const EditionRow& row, const std::string& desktopFolder,
                             const std::vector<std::string>& protectedFolders);

// The thread procedure. Its parameter is the wait window (a RemovalProgressDialog); it removes
// the removal list of uninstallState in list order, records what became of each edition, sets
// removalDone and invalidates the window, whose next paint closes it.
unsigned __stdcall RemovalWorker(void* progressDialog);
