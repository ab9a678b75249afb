/*
 * Creates, reads and removes real files, folders and directory links for the tests. ScratchFolder
 * builds on MakeFolders and RemoveTree. RemoveTree asks IsDirectoryLink before it descends, so a
 * linked folder is unlinked rather than emptied. MakeDirectoryLink and RemoveDirectoryLink use the
 * Windows API, but when kernel32 exports wine_get_unix_file_name they start ln or rm instead. They
 * then use PollFor to wait until the link shows up or is gone.
 */
#include "FileFixtures.h"

#include <windows.h>

#include <algorithm>

#include "FilledPath.h"
#include "Handles.h"
#include "ProgramDriver.h"
#include "ShellFolders.h"

namespace {

// Wine has no way to make a directory link through the Windows API (CreateSymbolicLinkA is a stub
// that reports success, "mklink /d" and FSCTL_SET_REPARSE_POINT are not supported), but a Unix
// symbolic link to a folder is what Wine reports as one. So under Wine the link is made, and
// removed, by the Unix commands ln and rm, started through Wine's \\?\unix\ paths.
using UnixFileName = char*(__cdecl*)(const wchar_t*);

// Null when kernel32 has no such export; MakeDirectoryLink then reports the API's error, and
// RemoveDirectoryLink falls back to RemoveDirectoryA.
UnixFileName WineUnixFileName() {
    return reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
}

std::string UnixPath(UnixFileName convert, const std::string& windowsPath) {
    wchar_t wide[MAX_PATH];
    // Converts through the ANSI code page into a MAX_PATH buffer. A longer path fails the
    // conversion and gives an empty string, as does a null result from the converter.
    if (!MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH)) return {};
    char* unixPath = convert(wide);
    if (!unixPath) return {};
    std::string result = unixPath;
    // The converter's buffer is released with HeapFree on the process heap once its text has been
    // copied.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

bool RunUnixCommand(const std::string& program, const std::string& arguments) {
    std::string commandLine = program + " " + arguments;
    // CreateProcessA takes a non-const command line, so a writable, null-terminated copy is built.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const std::string path = "\\\\?\\unix\\bin\\" + program;
    if (!CreateProcessA(path.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    // Both handles are closed at once, so the caller learns the outcome only by polling for its
    // effect.
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

}  // namespace

std::string TempFolderPath() {
    char folder[MAX_PATH];
    // The return value of GetTempPathA, the count of characters copied, is used directly as the
    // string's length.
    std::string path(folder, GetTempPathA(MAX_PATH, folder));
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

std::string CurrentFolderPath() {
    return FilledPath([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

CurrentFolderScope::~CurrentFolderScope() {
    // An empty previous_ means the current folder could not be read at construction, and nothing
    // is restored.
    if (!previous_.empty()) SetCurrentDirectoryA(previous_.c_str());
}

bool CurrentFolderScope::Enter(const std::string& folder) {
    return SetCurrentDirectoryA(folder.c_str()) != FALSE;
}

ScratchFolder::ScratchFolder(const std::string& name, const std::string& root)
    : root_(root), path_(root + "\\" + name) {
    // Clearing first means that leftovers of an earlier run with the same name never reach this
    // one.
    RemoveTree(path_);
    MakeFolders(path_);
}

ScratchFolder::~ScratchFolder() {
    RemoveTree(path_);
    if (root_ == kScratchRoot) RemoveDirectoryA(kScratchRoot);  // only when no other scratch folder is left
}

bool RemoveTree(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A path that is already gone counts as removed, so removing it twice succeeds.
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    // Checked before the directory bit because a link carries that bit too; descending into it
    // would delete the target's contents.
    if (IsDirectoryLink(path)) return RemoveDirectoryLink(path);
    // Clearing the read-only bit first lets DeleteFileA and RemoveDirectoryA succeed on read-only
    // entries.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileA(path.c_str()) != 0;
    // Failures among the children are ignored here. Anything left over makes the final
    // RemoveDirectoryA fail, and that is what the result reports.
    for (const std::string& name : FolderEntries(path)) RemoveTree(path + "\\" + name);
    return RemoveDirectoryA(path.c_str()) != 0;
}

bool MakeFolders(const std::string& path) {
    if (Exists(path)) return true;
    const size_t slash = path.find_last_of('\\');
    // Makes the parent first, and slash > 2 stops at the drive: for C:\\a\\b it makes C:\\a and
    // then C:\\a\\b, but never tries C:. The parent's result is ignored; CreateDirectoryA fails if
    // the parent is still missing.
    if (slash != std::string::npos && slash > 2) MakeFolders(path.substr(0, slash));
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    // CREATE_ALWAYS truncates an existing file, and no sharing is allowed while it is written.
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    // A short write counts as a failure, just as a failed call does.
    return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

std::string ReadTextFile(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string text;
    // Reads in 4096-byte chunks until ReadFile fails or reports zero bytes at the end of the file.
    // A read error after some data returns what was read so far.
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    return text;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    // The pattern folder\\* lists every entry, including "." and "..", which the loop drops.
    FindHandle search(FindFirstFileA((folder + "\\*").c_str(), &data));
    if (!search) return names;
    do {
        const std::string name = data.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search.Get(), &data));
    // Sorted so that tests can compare listings whatever order the file system returns them in.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsDirectoryLink(const std::string& path) {
    WIN32_FIND_DATAA entry;
    FindHandle search(FindFirstFileA(path.c_str(), &entry));
    const DWORD linkToFolder = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    // Both bits must be set, so a plain folder or a reparse point that is a file does not count. A
    // missing path makes FindFirstFileA fail and gives false.
    return search && (entry.dwFileAttributes & linkToFolder) == linkToFolder;
}

bool MakeDirectoryLink(const std::string& link, const std::string& target, std::string& error) {
    using CreateLink = BOOLEAN(WINAPI*)(const char*, const char*, DWORD);
    const DWORD kDirectoryLink = 1;  // SYMBOLIC_LINK_FLAG_DIRECTORY, from Windows Vista on
    auto createLink = reinterpret_cast<CreateLink>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CreateSymbolicLinkA")));
    // The call's success alone is not taken: the link counts only once FindFirstFileA reports it
    // as one. Otherwise the Wine route follows.
    if (createLink && createLink(link.c_str(), target.c_str(), kDirectoryLink) && IsDirectoryLink(link)) return true;

    // Outside Wine there is nothing else to try, so the error of the API call is reported.
    const UnixFileName convert = WineUnixFileName();
    if (!convert) {
        error = "CreateSymbolicLinkA made no directory link (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    const std::string unixLink = UnixPath(convert, link);
    const std::string unixTarget = UnixPath(convert, target);
    if (unixLink.empty() || unixTarget.empty()) {
        error = "no Unix path for " + link + " or " + target;
        return false;
    }
    // ln -s takes the target first and the link second.
    if (!RunUnixCommand("ln", "-s \"" + unixTarget + "\" \"" + unixLink + "\"")) {
        error = "could not start ln (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // A Unix process started from Wine cannot be waited for through its handle; its effect can.
    if (!PollFor([&] { return IsDirectoryLink(link); })) {
        // The Unix path is named because that is where ln was asked to create the link.
        error = "ln -s made no link at " + unixLink;
        return false;
    }
    return true;
}

bool RemoveDirectoryLink(const std::string& link) {
    const UnixFileName convert = WineUnixFileName();
    // Under Wine, RemoveDirectoryA on a link would remove the folder it points to when that is empty.
    if (!convert) return RemoveDirectoryA(link.c_str()) != 0;
    const std::string unixLink = UnixPath(convert, link);
    // rm -f succeeds even when nothing is there.
    if (unixLink.empty() || !RunUnixCommand("rm", "-f \"" + unixLink + "\"")) return false;
    // The poll waits until the Windows side no longer sees the path.
    return PollFor([&] { return !Exists(link); });
}
