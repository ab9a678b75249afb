// The application object of uninstall: one run of the selection dialog, then the end.
#pragma once

#include "Application.h"

class UninstallApp : public Application {
public:
    BOOL InitInstance() override;
};
