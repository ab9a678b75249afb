#include "SelfRemoval.h"

#include <windows.h>
#include <shellapi.h>

#include "EditionCatalog.h"
#include "FilledPath.h"
#include "ShellFolders.h"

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
    const std::string programs = ShellFolders::Read(ShellFolders::kPrograms);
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
    const std::string program =
        FilledPath([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
    if (program.empty()) return false;
    const std::string shortPath =
        FilledPath([&program](char* buffer, DWORD size) { return GetShortPathNameA(program.c_str(), buffer, size); });
    const std::string parameters = SelfDeletionCommand(shortPath, kCommandCapacity);
    if (parameters.empty()) return false;

    const std::string interpreter =
        FilledPath([](char* buffer, DWORD size) { return GetEnvironmentVariableA("ComSpec", buffer, size); });
    if (interpreter.empty()) return false;
    const HINSTANCE started =
        ShellExecuteA(nullptr, nullptr, interpreter.c_str(), parameters.c_str(), nullptr, SW_HIDE);
    return reinterpret_cast<INT_PTR>(started) > 32;
}
