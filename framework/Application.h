// The program's application object: exactly one, constructed statically; the program's
// WinMain runs its InitInstance, which does the whole run in modal dialogs.
#pragma once

#include <windows.h>

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The whole run. Its result says whether the run got as far as it meant to; the program's
    // exit code is 0 either way.
    virtual BOOL InitInstance() = 0;

    static Application* Instance();
};
