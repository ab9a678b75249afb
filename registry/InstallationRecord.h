// Where the installation of the RAID 5 edition is recorded: the names that setup writes and
// uninstall reads.
#pragma once

#include <windows.h>

namespace InstallationRecord {

inline const HKEY kRoot = HKEY_CLASSES_ROOT;
inline constexpr char kKey[] = "MendaraRWD5";
inline constexpr char kFilePath[] = "FilePath";
inline constexpr char kLanguage[] = "Language";
inline constexpr char kLngFile[] = "LngFile";

}  // namespace InstallationRecord
