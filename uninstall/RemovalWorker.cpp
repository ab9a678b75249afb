#include "RemovalWorker.h"

#include <windows.h>

#include "RegistryStore.h"
#include "RemoveFolderContents.h"
#include "ShellFolders.h"
#include "Window.h"

namespace {

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

EditionRemoval RemoveEdition(const EditionRow& row, const std::string& desktopFolder,
                             const std::vector<std::string>& protectedFolders) {
    std::string& folder = uninstallState.currentFolder;
    folder.clear();
    RegistryStore::ReadString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, folder);

    EditionRemoval removal;
    removal.folder = folder;
    removal.verdict = JudgeInstallationFolder(folder, protectedFolders);
    if (removal.verdict != FolderVerdict::Allowed) {
        removal.outcome = RemovalOutcome::Refused;
        return removal;
    }

    for (const char* name : row.desktopShortcuts)
        if (name) DeleteFileA((desktopFolder + name).c_str());
    for (const char* name : row.startMenuShortcuts)
        if (name) DeleteFileA((ShellFolders::Read(ShellFolders::kPrograms) + name).c_str());

    // A recorded folder that is itself a link loses only the link.
    if (!IsLink(folder)) RemoveFolderContents(folder);
    RemoveDirectoryA(folder.c_str());

    // A folder still there (a file in use, access denied) keeps its record, so that a later
    // run lists the edition again instead of forgetting what is left on disk.
    if (FolderExists(folder)) {
        removal.outcome = RemovalOutcome::FilesLeft;
        return removal;
    }
    RegistryStore::WriteString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, "");
    removal.outcome = RemovalOutcome::Removed;
    return removal;
}

unsigned __stdcall RemovalWorker(void* progressDialog) {
    // Taken now: once removalDone is set, the dialog object may be gone.
    const HWND window = static_cast<Window*>(progressDialog)->Handle();
    const std::string desktop = ShellFolders::Read(ShellFolders::kDesktop);
    const std::vector<std::string> protectedFolders = MachineProtectedFolders();

    for (int i = 0; i < uninstallState.foundCount && i < kListRoom; ++i) {
        const ProductEdition edition = uninstallState.foundEditions[i];
        if (!EditionCatalog::HasRow(edition)) continue;
        uninstallState.removals[i] = RemoveEdition(EditionCatalog::Row(edition), desktop, protectedFolders);
    }

    uninstallState.removalDone = 1;
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}
