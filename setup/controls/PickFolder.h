// Lets the user choose a folder: the shell's folder browser, or on systems before NT 4 (or when
// asked) the classic save-file dialog reduced to its drive and folder lists.
#pragma once

#include <windows.h>
#include <string>

// folder is the start folder and, when true is returned, the chosen one: from the shell's
// browser as the shell gives it (a drive root ends in a backslash), from the classic dialog
// without a trailing backslash (a drive root is "C:"). False leaves folder as it was, except
// when the shell's allocator cannot be had after a path was read. The current folder of the
// process is the same afterwards.
bool PickFolder(std::string& folder, HWND owner, bool useClassicDialog, const std::string& title);

// The shell browser's callback: once it is initialised, selects the start folder given as
// `data` (a path text).
int CALLBACK SelectStartFolder(HWND window, UINT message, LPARAM parameter, LPARAM data);
