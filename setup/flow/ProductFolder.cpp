#include "ProductFolder.h"

std::string ProductFolderIn(const std::string& parent) {
    if (!parent.empty() && parent.back() == '\\') return parent + kProductFolderName;
    return parent + "\\" + kProductFolderName;
}
