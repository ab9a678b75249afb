#include "SetupEnd.h"

void EndSetup() {
    // ExitProcess, not exit: no static destructor may run while a worker thread still uses state.
    ExitProcess(0);
}

void EndSetupWithError(HWND owner, const char* text) {
    MessageBoxA(owner, text, kSetupCaption, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    EndSetup();
}
