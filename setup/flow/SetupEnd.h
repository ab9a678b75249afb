// How setup ends: on every path with exit code 0, at once, whatever other thread still runs.
#pragma once

#include <windows.h>

// The caption of setup's message boxes.
inline constexpr char kSetupCaption[] = "Mendara";

[[noreturn]] void EndSetup();

// The error box of setup (kSetupCaption, error icon, system-modal), then the end.
[[noreturn]] void EndSetupWithError(HWND owner, const char* text);
