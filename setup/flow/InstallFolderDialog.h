// The second dialog of a run: the user confirms or changes the installation folder. When it
// opens it proposes the default folder, checks the recorded language and opens the message
// catalogue. Next creates the folder if needed and accepts it (stage Go); quitting cleans up the
// staging folder and ends setup. So DoModal returns only with an accepted folder.
#pragma once

#include "Dialog.h"
#include "FlatIconButton.h"
#include "FolderEdit.h"

class InstallFolderDialog : public Dialog {
public:
    explicit InstallFolderDialog(HWND parent = nullptr);

protected:
    void DoDataExchange(DataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // ProgramFilesDir's product folder, into control 1021 and setupState.installFolder.
    void SetDefaultFolder();

    FlatIconButton cancelButton;
    FlatIconButton nextButton;
    FolderEdit folderEdit;
};
