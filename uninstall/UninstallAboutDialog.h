// The About box, opened from the selection dialog's system menu.
#pragma once

#include "Dialog.h"

class UninstallAboutDialog : public Dialog {
public:
    explicit UninstallAboutDialog(HWND parent);
};
