/*
 * Joins a chosen folder with the product's folder name through JoinPath.
 */
#include "ProductFolder.h"

#include "InstallPaths.h"

std::string ProductFolderIn(const std::string& parent) {
    return JoinPath(parent, kProductFolderName);
}
