#include "InstallFolderDialog.h"

#include <direct.h>
#include <io.h>

#include <string>

#include "CleanStagingFolder.h"
#include "InstallationRecord.h"
#include "MessageCatalog.h"
#include "ProductFolder.h"
#include "RegistryStore.h"
#include "ResourceIds.h"
#include "SetupEnd.h"
#include "SetupState.h"

namespace {

const char kPickerTitle[] = "Please specify a folder for Copying...";
// The blanks are part of the question as the user sees it.
const char kQuitQuestion[] = "Do you want to quit from Setup?                         ";
const char kQuitCaption[] = "Setup for Mendara RAID 5";

}  // namespace

InstallFolderDialog::InstallFolderDialog(HWND parent) : Dialog(IDD_INSTALL_FOLDER, parent) {}

void InstallFolderDialog::DoDataExchange(DataExchange& exchange) {
    BindControl(exchange, IDCANCEL, cancelButton);
    BindControl(exchange, IDOK, nextButton);
    BindFolderEdit(exchange, IDC_FOLDER_EDIT, folderEdit, FALSE, kPickerTitle);
}

void InstallFolderDialog::SetDefaultFolder() {
    std::string programFiles;
    RegistryStore::ReadString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                              programFiles);
    setupState.installFolder = ProductFolderIn(programFiles);
    SetDlgItemTextA(Handle(), IDC_FOLDER_TEXT, setupState.installFolder.c_str());
}

BOOL InstallFolderDialog::OnInitDialog() {
    if (!Dialog::OnInitDialog()) return FALSE;
    setupState.folderDialogWindow = Handle();

    nextButton.SetIcons(IDI_NEXT_ARROW, 0);
    nextButton.ShiftStateColor(ActiveFace, 30, true);
    nextButton.SetStateColor(ActiveText, RGB(0, 128, 0), true);
    nextButton.SetImageAlign(ImageRight, true);

    SetDefaultFolder();

    // Read over the default folder: a missing record key leaves that text (no error, and not
    // "French"), while a key without a usable language empties it.
    std::string language = setupState.installFolder;
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage,
                              language);
    if (language.empty()) EndSetupWithError(Handle(), "Unable to determine Language Key");
    MessageCatalog::Open(language, Handle());
    return TRUE;
}

void InstallFolderDialog::OnOK() {
    const char* folder = setupState.installFolder.c_str();
    // Only the last component is created: a folder whose parent is missing is refused.
    if (_access(folder, 0) != 0 && _mkdir(folder) != 0) {
        SetDefaultFolder();
        MessageBoxA(nullptr, "Unable to create directory. Select another path or use default path.", kSetupCaption,
                    MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
        return;
    }
    setupState.stage = Go;
    Dialog::OnOK();
}

void InstallFolderDialog::OnCancel() {
    if (MessageBoxA(nullptr, kQuitQuestion, kQuitCaption, MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) != IDYES)
        return;
    CleanStagingFolder();
    EndSetup();
}
