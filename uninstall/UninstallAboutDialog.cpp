/*
 * Shows the About dialog template as a child of the given parent window.
 */
#include "UninstallAboutDialog.h"

#include "ResourceIds.h"

UninstallAboutDialog::UninstallAboutDialog(HWND parent) : Dialog(IDD_ABOUT, parent) {}
