#include "RemoveFolderContents.h"

#include <windows.h>

#include "Handles.h"

void RemoveFolderContents(std::string folder) {
    // An empty or unreadable record reaches here as "", whose search pattern is the root of the
    // current drive; nothing below so short a path is ours.
    if (folder.size() < 3) return;
    if (folder.back() != '\\') folder += '\\';

    WIN32_FIND_DATAA entry;
    FindHandle search(FindFirstFileA((folder + "*.*").c_str(), &entry));
    if (!search) return;
    do {
        const std::string name = entry.cFileName;
        const std::string path = folder + name;
        const bool isLink = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (name == "." || name == "..") continue;
            // A link is never entered: what it points to may be anyone's folder.
            if (!isLink) RemoveFolderContents(path + "\\");
            RemoveDirectoryA(path.c_str());
        } else if (isLink) {
            // Not SetFileAttributesA: it would change the attributes of the link's target.
            DeleteFileA(path.c_str());
        } else if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    } while (FindNextFileA(search.Get(), &entry));
}

bool IsLink(const std::string& path) {
    std::string entryPath = path;
    while (entryPath.size() > 3 && entryPath.back() == '\\') entryPath.pop_back();
    // The search reports the entry's own attributes, not those of what a link points to.
    WIN32_FIND_DATAA entry;
    FindHandle search(FindFirstFileA(entryPath.c_str(), &entry));
    return search && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}
