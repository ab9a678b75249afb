/*
 * Deletes each staged manifest file and each other listed file from the staging folder, checking
 * first that it exists, then tries to remove the folder.
 */
#include "CleanStagingFolder.h"

#include <windows.h>
#include <io.h>
#include <stdio.h>

#include <string>

#include "InstallManifest.h"

namespace {

const char kStagingFolder[] = "C:\\mnsetupdir";
const char* const kOtherStagedFiles[] = {
    "c:\\mnsetupdir\\FendraEnglish.dat",
    "c:\\mnsetupdir\\EncDncDF.dll",
    "c:\\mnsetupdir\\ParseMSGNTFS.dll",
    "c:\\mnsetupdir\\setup.exe",
};

void RemoveIfPresent(const std::string& path) {
    if (_access(path.c_str(), 0) == 0) remove(path.c_str());
}

}  // namespace

void CleanStagingFolder() {
    // Only the first kStagedCount entries of the manifest's file list are tried.
    for (int i = 0; i < InstallManifest::kStagedCount; ++i)
        RemoveIfPresent(std::string(kStagingFolder) + "\\" + InstallManifest::kFiles[i]);
    for (const char* path : kOtherStagedFiles) RemoveIfPresent(path);
    RemoveDirectoryA(kStagingFolder);
}
