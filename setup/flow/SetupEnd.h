// How setup ends: on every path with exit code 0, at once, whatever other thread still runs.
#pragma once

#include <windows.h>

[[noreturn]] void EndSetup();

// The error box of setup (caption "Mendara", error icon, system-modal), then the end.
[[noreturn]] void EndSetupWithError(HWND owner, const char* text);
