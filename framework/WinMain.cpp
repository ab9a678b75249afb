// Entry point of both programs. They take no arguments and do all their work in InitInstance,
// in modal dialogs with their own message loops, so no loop follows it; the exit code is 0 on
// every path.
#include <windows.h>
#include <commctrl.h>

#include "Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();  // progress bars in the dialog templates
    if (Application* app = Application::Instance()) app->InitInstance();
    return 0;
}
