// Where the installation of the RAID 5 edition is recorded, and the shell folders that both
// programs read: the names that setup writes and uninstall reads.
#pragma once

#include <windows.h>

namespace InstallationRecord {

inline const HKEY kRoot = HKEY_CLASSES_ROOT;
inline constexpr char kKey[] = "MendaraRWD5";
inline constexpr char kFilePath[] = "FilePath";
inline constexpr char kLanguage[] = "Language";
inline constexpr char kLngFile[] = "LngFile";

}  // namespace InstallationRecord

namespace ShellFolders {

inline const HKEY kRoot = HKEY_CURRENT_USER;
inline constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr char kDesktop[] = "Desktop";
inline constexpr char kPrograms[] = "Programs";
inline constexpr char kStartMenu[] = "Start Menu";

}  // namespace ShellFolders
