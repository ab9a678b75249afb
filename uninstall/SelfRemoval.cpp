#include "SelfRemoval.h"

#include <windows.h>
#include <shellapi.h>

#include "EditionCatalog.h"
#include "InstallationRecord.h"
#include "RegistryStore.h"

namespace {

const std::size_t kCommandCapacity = 260;

bool DeleteIfPresent(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
    return true;
}

}  // namespace

void RemoveUninstaller() {
    std::string programs;
    RegistryStore::ReadString(ShellFolders::kRoot, ShellFolders::kKey, ShellFolders::kPrograms, programs);
    DeleteIfPresent(programs + EditionCatalog::kUninstallShortcut);
    // The group folder goes only with "Uninstall.lnk", and only when nothing else is left in it.
    if (DeleteIfPresent(programs + EditionCatalog::kGroupUninstallShortcut))
        RemoveDirectoryA((programs + EditionCatalog::kGroupFolder).c_str());
    StartSelfDeletion();
}

std::string SelfDeletionCommand(const std::string& programPath, std::size_t capacity) {
    // %...% would be expanded by the interpreter and change what the command deletes.
    if (programPath.empty() || programPath.find_first_of("%\"") != std::string::npos) return {};
    const std::string quoted = "\"" + programPath + "\"";
    // Each pass tries the deletion and, while the file is still there, waits about a second
    // (ping is the one delay that every NT-class system has); it ends as soon as the file is gone.
    const std::string command = "/c for /l %i in (1,1,30) do (del /f " + quoted + " >NUL 2>NUL & if exist " +
                                quoted + " (ping -n 2 127.0.0.1 >NUL) else exit)";
    // A cut-off command could delete something else, or nothing: better not to start it at all.
    if (command.size() + 1 > capacity) return {};
    return command;
}

bool StartSelfDeletion() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    length = GetShortPathNameA(path, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;

    const std::string parameters = SelfDeletionCommand(path, kCommandCapacity);
    if (parameters.empty()) return false;

    char interpreter[MAX_PATH];
    length = GetEnvironmentVariableA("ComSpec", interpreter, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    const HINSTANCE started = ShellExecuteA(nullptr, nullptr, interpreter, parameters.c_str(), nullptr, SW_HIDE);
    return reinterpret_cast<INT_PTR>(started) > 32;
}
