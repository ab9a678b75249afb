// A dialog template's initialisation data: the RT_DLGINIT resource of the same number, which
// resource compilers write for the items of list and combo boxes given in the template's script.
#pragma once

#include <windows.h>

// Adds the items that the initialisation data of template `templateId` in `module` names to the
// dialog's controls. Records of other kinds are skipped; no data, nothing to do.
void ApplyDialogInit(HWND dialog, HMODULE module, int templateId);
