/*
 * Reads one current-user shell folder value; any failure leaves the starting empty text.
 */
#include "ShellFolders.h"

#include "RegistryStore.h"

namespace ShellFolders {

std::string Read(const char* valueName) {
    std::string folder;
    RegistryStore::ReadString(kRoot, kKey, valueName, folder);
    return folder;
}

}  // namespace ShellFolders
