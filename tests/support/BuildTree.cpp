/*
 * Finds the build tree by walking up from the running executable's folder to the first one that
 * holds CMakeCache.txt, builds paths below it, and copies resource bytes out of a loaded module.
 */
#include "BuildTree.h"

#include <windows.h>

std::string BuildRoot() {
    char module[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string folder(module, length);
    for (;;) {
        size_t slash = folder.find_last_of('\\');
        if (slash == std::string::npos) return {};
        // The first pass strips the program's own file name, so the search starts in its folder.
        // Running out of backslashes ends the search with an empty result.
        folder.erase(slash);
        if (GetFileAttributesA((folder + "\\CMakeCache.txt").c_str()) != INVALID_FILE_ATTRIBUTES) return folder;
    }
}

std::string BuildPath(const std::string& relative) {
    std::string path = BuildRoot() + "\\" + relative;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string ResourceBytes(HMODULE module, const char* type, int id) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    return data ? std::string(data, SizeofResource(module, found)) : std::string();
}
