#include "UninstallApp.h"

#include "UninstallDialog.h"

namespace {
UninstallApp theApp;
}

BOOL UninstallApp::InitInstance() {
    UninstallDialog dialog;
    dialog.DoModal();
    // The program ends here, whatever the dialog's result.
    return FALSE;
}
