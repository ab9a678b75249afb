#include "PickFolder.h"

#include <shlobj.h>

#include "ClassicFolderDialog.h"
#include "FilledPath.h"
#include "Handles.h"

namespace {

bool PickWithShell(std::string& folder, HWND owner, const std::string& title) {
    // The shell's browser needs COM on the calling thread.
    ComInitScope com;
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &SelectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(folder.c_str());
    LPITEMIDLIST item = SHBrowseForFolderA(&info);
    if (!item) return false;

    char path[MAX_PATH] = {};
    const bool picked = SHGetPathFromIDListA(item, path) != FALSE;
    // The browser's item list comes from the COM task allocator.
    CoTaskMemFree(item);
    if (picked) folder = path;
    return picked;
}

bool PickWithClassicDialog(std::string& folder, HWND owner, const std::string& title) {
    // The classic dialog moves the process into every folder the user opens; setup reads its
    // distribution folder from the current folder later, so it is put back.
    const std::string current =
        FilledPath([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
    ClassicFolderDialog dialog(owner, folder, title);
    const bool picked = dialog.DoModal() == IDOK;
    if (!current.empty()) SetCurrentDirectoryA(current.c_str());
    if (picked) folder = dialog.Folder();
    return picked;
}

}  // namespace

int CALLBACK SelectStartFolder(HWND window, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED) SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

bool PickFolder(std::string& folder, HWND owner, bool useClassicDialog, const std::string& title) {
    const bool shellHasBrowser = LOBYTE(LOWORD(GetVersion())) >= 4;
    if (shellHasBrowser && !useClassicDialog) return PickWithShell(folder, owner, title);
    return PickWithClassicDialog(folder, owner, title);
}
