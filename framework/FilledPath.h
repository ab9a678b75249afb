// Paths that a Win32 call writes into the caller's buffer, returning their length (the Windows
// folder, a module's file name, an environment variable, a short or long form).
#pragma once

#include <windows.h>

#include <string>

// What fill(buffer, MAX_PATH) wrote; empty when the call failed (0) or the path did not fit
// (MAX_PATH or more), so a cut-off path is never used.
template <typename Fill>
std::string FilledPath(Fill fill) {
    char buffer[MAX_PATH];
    const DWORD length = static_cast<DWORD>(fill(buffer, MAX_PATH));
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}
