// The current user's shell folders as the registry names them, which both programs read: where
// setup puts shortcuts and uninstall deletes them.
#pragma once

#include <windows.h>

#include <string>

namespace ShellFolders {

inline const HKEY kRoot = HKEY_CURRENT_USER;
inline constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr char kDesktop[] = "Desktop";
inline constexpr char kPrograms[] = "Programs";
inline constexpr char kStartMenu[] = "Start Menu";

// The folder of that value, or empty when the registry does not name one.
std::string Read(const char* valueName);

}  // namespace ShellFolders
