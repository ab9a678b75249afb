// setup's application object and the start of a run: the preparation thread records the start
// values of the installation record and shows the splash for three seconds while the main
// thread waits; then the language dialog, the folder dialog and, if a folder was accepted, the
// installation under its progress dialog run one after the other.
#pragma once

#include "Application.h"

class SetupApp : public Application {
public:
    BOOL InitInstance() override;
};

// The thread that prepares the run: PrepareRecord, the splash for 3000 ms, then stage Go. Its
// parameter (the application object) is not used.
unsigned __stdcall PreparationThread(void* application);

// Writes the record's start values: "FilePath", the staging language file below the temporary
// folder, and "Language", "English".
void PrepareRecord();
