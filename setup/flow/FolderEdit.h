// An edit field that carries its own Browse button. The button runs the folder picker from the
// field's text, puts the picked folder into the field and makes the product folder below it the
// installation folder (setupState.installFolder and control 1021 of the folder dialog).
#pragma once

#include <windows.h>
#include <string>

#include "Dialog.h"
#include "PickFolder.h"

// The picker's shape (PickFolder): start folder in, chosen folder out; true when one was chosen.
using FolderPicker = bool (*)(std::string& folder, HWND owner, bool useClassicDialog, const std::string& title);

class FolderEdit;

// The Browse button beside a FolderEdit; its click runs the edit's BrowseAndApply.
class FolderBrowseButton : public Window {
public:
    FolderEdit* owningEdit = nullptr;

protected:
    bool OnReflectedCommand(UINT notifyCode) override;
};

class FolderEdit : public Window {
public:
    explicit FolderEdit(FolderPicker picker = &PickFolder);

    // Binds the object to the template's field and creates the Browse button beside it.
    bool AttachToControl(HWND field);
    // The button right of the field, as high as the field (BrowseButtonRect), in the field's
    // parent; captioned with string 3, in the parent's font.
    bool CreateBrowseButton();
    void BrowseAndApply();

private:
    friend void BindFolderEdit(DataExchange&, int, FolderEdit&, BOOL, const std::string&);

    FolderBrowseButton browseButton;
    BOOL classicPicker = FALSE;  // only its lowest bit counts
    std::string pickerTitle;
    FolderPicker picker;
};

// The dialog's data exchange for a FolderEdit, like BindControl: attaches it on loading (a
// failure fails the exchange) and, in both directions, sets the picker's flag and title.
void BindFolderEdit(DataExchange& exchange, int controlId, FolderEdit& edit, BOOL classicPicker,
                    const std::string& title);

// The Browse button's rectangle for a field's rectangle (both in the parent's client
// coordinates): from one pixel right of the field, 35 + 8 * height / 10 pixels wide.
RECT BrowseButtonRect(const RECT& field);
