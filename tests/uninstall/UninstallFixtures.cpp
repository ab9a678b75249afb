#include "UninstallFixtures.h"

#include <shlobj.h>

#include <vector>

#include "Handles.h"
#include "InstallationRecord.h"
#include "RegistryStore.h"
#include "Sandbox.h"

namespace {

bool CreateFolders(const std::string& folder) {
    if (FolderExists(folder)) return true;
    const size_t slash = folder.find_last_of('\\');
    if (slash != std::string::npos && slash > 2 && !CreateFolders(folder.substr(0, slash))) return false;
    return CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// Wine has no way to make a directory link through the Windows API (CreateSymbolicLinkA is a stub
// that reports success, "mklink /d" and FSCTL_SET_REPARSE_POINT are not supported), but a Unix
// symbolic link to a folder is what Wine reports as one. So under Wine the link is made, and
// removed, by the Unix commands ln and rm, started through Wine's \\?\unix\ paths.
using UnixFileName = char*(__cdecl*)(const wchar_t*);

UnixFileName WineUnixFileName() {
    return reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
}

std::string UnixPath(UnixFileName convert, const std::string& windowsPath) {
    wchar_t wide[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH)) return {};
    char* unixPath = convert(wide);
    if (!unixPath) return {};
    std::string result = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

bool RunUnixCommand(const std::string& program, const std::string& arguments) {
    std::string commandLine = program + " " + arguments;
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const std::string path = "\\\\?\\unix\\bin\\" + program;
    if (!CreateProcessA(path.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& name) : path_(std::string(kScratchRoot) + "\\" + name) {
    DeleteTree(path_);
    CreateFolders(path_);
}

ScratchFolder::~ScratchFolder() {
    DeleteTree(path_);
    RemoveDirectoryA(kScratchRoot);  // only when no other scratch folder is left
}

std::string ShellFolderPath(const char* valueName) {
    std::string folder;
    RegistryStore::ReadString(ShellFolders::kRoot, ShellFolders::kKey, valueName, folder);
    return folder;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return false;
    }
    DWORD written = 0;
    return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

std::string ReadTextFile(const std::string& path) {
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return {};
    }
    char buffer[4096];
    DWORD read = 0;
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) return {};
    return std::string(buffer, read);
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeTree(const std::string& root, std::initializer_list<const char*> entries) {
    if (!CreateFolders(root)) return false;
    for (const char* entry : entries) {
        std::string path = root + "\\" + entry;
        if (path.back() == '\\') {
            path.pop_back();
            if (!CreateFolders(path)) return false;
        } else {
            if (!CreateFolders(path.substr(0, path.find_last_of('\\'))) || !WriteTextFile(path, entry)) return false;
        }
    }
    return true;
}

void DeleteTree(const std::string& folder) {
    if (IsDirectoryLink(folder)) {
        RemoveDirectoryLink(folder);
        return;
    }
    WIN32_FIND_DATAA entry;
    FindHandle search(FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (search) {
        do {
            const std::string name = entry.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(path);
            } else {
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search.Get(), &entry));
    }
    SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_DIRECTORY);
    RemoveDirectoryA(folder.c_str());
}

bool MakeShortcut(const std::string& linkPath, const std::string& target) {
    ComInitScope com;
    ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.PutVoid())))
        return false;
    link->SetPath(target.c_str());
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
    wchar_t widePath[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, widePath, MAX_PATH)) return false;
    return SUCCEEDED(file->Save(widePath, TRUE)) && Exists(linkPath);
}

bool IsDirectoryLink(const std::string& path) {
    WIN32_FIND_DATAA entry;
    FindHandle search(FindFirstFileA(path.c_str(), &entry));
    const DWORD linkToFolder = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    return search && (entry.dwFileAttributes & linkToFolder) == linkToFolder;
}

bool MakeDirectoryLink(const std::string& link, const std::string& target, std::string& error) {
    using CreateLink = BOOLEAN(WINAPI*)(const char*, const char*, DWORD);
    const DWORD kDirectoryLink = 1;  // SYMBOLIC_LINK_FLAG_DIRECTORY, from Windows Vista on
    auto createLink = reinterpret_cast<CreateLink>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CreateSymbolicLinkA")));
    if (createLink && createLink(link.c_str(), target.c_str(), kDirectoryLink) && IsDirectoryLink(link)) return true;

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
    if (!RunUnixCommand("ln", "-s \"" + unixTarget + "\" \"" + unixLink + "\"")) {
        error = "could not start ln (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // A Unix process started from Wine cannot be waited for through its handle; its effect can.
    if (!PollFor([&] { return IsDirectoryLink(link); })) {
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
    if (unixLink.empty() || !RunUnixCommand("rm", "-f \"" + unixLink + "\"")) return false;
    return PollFor([&] { return !Exists(link); });
}

void WriteRecord(const EditionRow& row, const std::string& folder) {
    RegistryStore::WriteString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, folder);
}

std::string ReadRecord(const EditionRow& row, bool& keyExists) {
    HKEY opened = nullptr;
    keyExists = RegOpenKeyExA(EditionCatalog::kRecordRoot, row.recordKey, 0, KEY_READ, &opened) == ERROR_SUCCESS;
    RegKey key(opened);
    std::string value;
    RegistryStore::ReadString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, value);
    return value;
}

void DeleteRecord(const EditionRow& row) {
    RegDeleteKeyA(EditionCatalog::kRecordRoot, row.recordKey);
}

void DeleteAllRecords() {
    for (const EditionRow& row : EditionCatalog::kRows) DeleteRecord(row);
}

void EditionsTest::SetUp() {
    REQUIRE_SANDBOXED_PREFIX();
    DeleteAllRecords();
    desktop_ = ShellFolderPath(ShellFolders::kDesktop);
    programs_ = ShellFolderPath(ShellFolders::kPrograms);
    ASSERT_TRUE(FolderExists(desktop_)) << "Desktop folder " << desktop_;
    ASSERT_TRUE(FolderExists(programs_)) << "Programs folder " << programs_;
    group_ = programs_ + EditionCatalog::kGroupFolder;
    ASSERT_FALSE(Exists(group_)) << "a program group from elsewhere: " << group_;
    ASSERT_TRUE(CreateDirectoryA(group_.c_str(), nullptr));
}

void EditionsTest::TearDown() {
    DeleteAllRecords();
    for (const std::string& path : made_) DeleteFileA(path.c_str());
    if (!group_.empty()) DeleteTree(group_);
}

std::vector<std::string> EditionsTest::MakeShortcuts(const EditionRow& row, const std::string& target) {
    std::vector<std::string> paths;
    for (const char* name : row.desktopShortcuts)
        if (name) paths.push_back(MakeShortcutFile(desktop_ + name, target));
    for (const char* name : row.startMenuShortcuts)
        if (name) paths.push_back(MakeShortcutFile(programs_ + name, target));
    return paths;
}

std::string EditionsTest::MakeShortcutFile(const std::string& path, const std::string& target) {
    EXPECT_TRUE(MakeShortcut(path, target)) << path;
    DeleteAtEnd(path);
    return path;
}
