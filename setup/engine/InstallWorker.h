// The installation thread: refuses Windows 9x, asks before overwriting an installation, copies
// the manifest's files with the progress bar moving, makes the shortcuts, records the
// installation and asks the progress dialog to end setup.
#pragma once

#include <string>

// Thread entry; the parameter is the InstallProgressDialog, whose controls the worker changes
// only by synchronous messages. Exit code 0.
unsigned __stdcall InstallWorker(void* progressDialog);

// The bar's position at a step of the copy: step is the index of the entry just copied, or the
// number of entries handled once the copy is over. A percentage of the manifest's 25 entries.
int ProgressPercent(int step);

// The text beside the bar, such as "52 %".
std::string PercentText(int percent);
