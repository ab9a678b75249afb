/*
 * Decides whether a recorded installation folder may be emptied by comparing it with this
 * machine's protected folders. Every path is first brought to one comparable form: the root is
 * split off, "." and ".." are resolved, names are trimmed and the whole is lowered. After that, a
 * match is plain prefix comparison at a backslash boundary. The list and the verdict are both
 * built from written, long and short spellings, so an 8.3 name cannot slip past.
 */
#include "ProtectedFolders.h"

#include <windows.h>

#include <algorithm>

#include "FilledPath.h"
#include "Handles.h"
#include "RegistryStore.h"
#include "ShellFolders.h"

namespace {

// Characters that no file or folder name may hold; a wildcard in a recorded folder would make the
// search below it match other folders.
bool IsValidName(const std::string& name) {
    // Control characters (below 32) count as invalid too. A backslash is not in the set because
    // names are checked one at a time, after splitting on backslashes.
    for (unsigned char c : name)
        if (c < 32 || std::string("<>:\"|?*").find(static_cast<char>(c)) != std::string::npos) return false;
    return true;
}

std::string ToLower(std::string text) {
    if (!text.empty()) CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// Splits off the root: "x:\" or "\\server\share". Empty when the path has neither.
std::string SplitRoot(const std::string& path, size_t& rest) {
    // Or-ing 0x20 folds an upper-case ASCII letter, so "C:\" and "c:\" both pass. A drive-relative
    // path such as "c:x" fails on its third character.
    const char drive = static_cast<char>(path.empty() ? 0 : path[0] | 0x20);
    if (path.size() >= 3 && drive >= 'a' && drive <= 'z' && path[1] == ':' && path[2] == '\\') {
        rest = 3;
        return path.substr(0, 3);
    }
    if (path.compare(0, 2, "\\\\") != 0) return {};
    const size_t serverEnd = path.find('\\', 2);
    if (serverEnd == std::string::npos) return {};
    // When no backslash follows the share, the share runs to the end. For "\\srv\data" (10
    // characters), serverEnd is 5, shareEnd and rest are 10, and NormaliseFolder then has no names
    // left to read.
    const size_t shareEnd = std::min(path.find('\\', serverEnd + 1), path.size());
    const std::string server = path.substr(2, serverEnd - 2);
    const std::string share = path.substr(serverEnd + 1, shareEnd - serverEnd - 1);
    // "\\?\" and "\\.\" name devices and raw paths, not folders on a share.
    if (server.empty() || server == "?" || server == "." || share.empty()) return {};
    if (!IsValidName(server) || !IsValidName(share)) return {};
    rest = shareEnd;
    return path.substr(0, shareEnd);
}

std::string LongForm(const std::string& path) {
    return FilledPath([&path](char* buffer, DWORD size) { return GetLongPathNameA(path.c_str(), buffer, size); });
}

std::string ShortForm(const std::string& path) {
    return FilledPath([&path](char* buffer, DWORD size) { return GetShortPathNameA(path.c_str(), buffer, size); });
}

void AddFolder(std::vector<std::string>& list, const std::string& raw) {
    // Each form is normalised on its own. A form that comes back empty, as a failed long or short
    // lookup may give, normalises to empty and is dropped. Identical forms are listed more than
    // once; the comparison does not mind.
    for (const std::string& form : {raw, LongForm(raw), ShortForm(raw)}) {
        std::string folder = NormaliseFolder(form);
        if (!folder.empty()) list.push_back(std::move(folder));
    }
}

template <typename Fill>
void AddFilled(std::vector<std::string>& list, Fill fill) {
    const std::string folder = FilledPath(fill);
    if (!folder.empty()) AddFolder(list, folder);
}

// Every string value of the key: a shell folders key names one folder in each.
void AddFoldersOfKey(std::vector<std::string>& list, HKEY root, const char* keyPath) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, keyPath, 0, KEY_READ, &opened) != ERROR_SUCCESS) return;
    RegKey key(opened);
    for (DWORD index = 0;; ++index) {
        char name[256];
        DWORD nameLength = sizeof name;
        BYTE data[MAX_PATH + 1];
        // One byte less than the buffer, so the terminator written below always has room. A longer
        // value fails with a status other than success and is skipped, as is any value that is not
        // REG_SZ.
        DWORD dataSize = MAX_PATH;
        DWORD type = 0;
        const LONG status = RegEnumValueA(key.Get(), index, name, &nameLength, nullptr, &type, data, &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) return;
        if (status != ERROR_SUCCESS || type != REG_SZ) continue;
        data[dataSize] = '\0';
        AddFolder(list, reinterpret_cast<const char*>(data));
    }
}

}  // namespace

std::string NormaliseFolder(const std::string& path) {
    std::string slashed = path;
    for (char& c : slashed)
        if (c == '/') c = '\\';
    size_t rest = 0;
    const std::string root = SplitRoot(slashed, rest);
    if (root.empty()) return {};

    std::vector<std::string> names;
    while (rest < slashed.size()) {
        const size_t end = std::min(slashed.find('\\', rest), slashed.size());
        std::string name = slashed.substr(rest, end - rest);
        // Steps past the backslash. After the last name this goes one past the size, which ends
        // the loop.
        rest = end + 1;
        if (name.empty() || name == ".") continue;
        // A ".." above the root is dropped silently: "c:\..\x" gives "c:\x".
        if (name == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        // Trailing dots and blanks are cut, so "Program Files. " becomes "program files". A name
        // made only of dots and blanks, such as "...", makes the whole path invalid.
        const size_t kept = name.find_last_not_of(". ");
        if (kept == std::string::npos || !IsValidName(name)) return {};
        names.push_back(name.substr(0, kept + 1));
    }

    std::string folder = root;
    for (const std::string& name : names) {
        // A drive root already ends in a backslash and a share root does not. So "c:\" plus "x"
        // gives "c:\x", and "\\srv\data" plus "x" gives "\\srv\data\x".
        if (folder.back() != '\\') folder += '\\';
        folder += name;
    }
    return ToLower(folder);
}

bool IsRootFolder(const std::string& folder) {
    if (folder.size() == 3 && folder[1] == ':') return true;
    // \\server\share has three backslashes; any folder below it has more.
    return folder.compare(0, 2, "\\\\") == 0 && std::count(folder.begin(), folder.end(), '\\') == 3;
}

bool IsSameOrAncestor(const std::string& folder, const std::string& other) {
    if (folder.empty() || other.compare(0, folder.size(), folder) != 0) return false;
    // The boundary test stops "c:\app" from counting as above "c:\apps". A trailing backslash in
    // `folder` marks a drive root, which is above everything on its drive.
    return other.size() == folder.size() || folder.back() == '\\' || other[folder.size()] == '\\';
}

// An empty folder means NormaliseFolder refused the path. A folder below a protected one, such as
// "c:\windows\app", is Allowed: only a protected folder itself and the folders above it are
// refused.
FolderVerdict JudgeFolder(const std::string& folder, const std::vector<std::string>& protectedFolders) {
    if (folder.empty()) return FolderVerdict::NotAFullPath;
    if (IsRootFolder(folder)) return FolderVerdict::DriveOrShareRoot;
    for (const std::string& protectedFolder : protectedFolders)
        if (IsSameOrAncestor(folder, protectedFolder)) return FolderVerdict::ProtectedFolder;
    return FolderVerdict::Allowed;
}

std::vector<std::string> MachineProtectedFolders() {
    std::vector<std::string> list;
    AddFilled(list, [](char* b, DWORD n) { return GetWindowsDirectoryA(b, n); });
    AddFilled(list, [](char* b, DWORD n) { return GetSystemDirectoryA(b, n); });
    // Unlike the two calls above, GetTempPathA takes the size first.
    AddFilled(list, [](char* b, DWORD n) { return GetTempPathA(n, b); });
    // The profile, and the 64-bit program-files folders that a 32-bit program on 64-bit Windows
    // does not see in its view of the registry.
    for (const char* variable : {"USERPROFILE", "ProgramW6432", "CommonProgramW6432"})
        AddFilled(list, [variable](char* b, DWORD n) { return GetEnvironmentVariableA(variable, b, n); });

    for (const char* value : {"ProgramFilesDir", "ProgramFilesDir (x86)", "CommonFilesDir", "CommonFilesDir (x86)"}) {
        std::string folder;
        // `folder` starts empty, so a value that was not read adds nothing.
        RegistryStore::ReadString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", value, folder);
        if (!folder.empty()) AddFolder(list, folder);
    }
    // The current user's shell folders, and the same key of the machine for all users.
    AddFoldersOfKey(list, ShellFolders::kRoot, ShellFolders::kKey);
    AddFoldersOfKey(list, HKEY_LOCAL_MACHINE, ShellFolders::kKey);
    return list;
}

FolderVerdict JudgeInstallationFolder(const std::string& folder, const std::vector<std::string>& protectedFolders) {
    // A refusal as written is final. Only an Allowed verdict is judged again in the long form,
    // where "c:\progra~1" turns into the folder it abbreviates. If the long form cannot be got,
    // for example because the folder does not exist, the written verdict stands.
    const FolderVerdict asWritten = JudgeFolder(NormaliseFolder(folder), protectedFolders);
    if (asWritten != FolderVerdict::Allowed) return asWritten;
    const std::string longForm = LongForm(folder);
    return longForm.empty() ? asWritten : JudgeFolder(NormaliseFolder(longForm), protectedFolders);
}
