// The folder that the RAID 5 edition is installed into, below a folder the user chose.
#pragma once

#include <string>

inline constexpr char kProductFolderName[] = "Mendara for RAID 5 ( Demo )";

// parent + "\" + kProductFolderName; a parent that ends in a backslash (a drive root) gets no
// second one.
std::string ProductFolderIn(const std::string& parent);
