/*
 * Binds the installation-folder field to its template control, places a Browse button beside it
 * and routes the button's click back to the field. AttachToControl subclasses the field before
 * CreateBrowseButton reads its position. BindFolderEdit triggers this once, on loading.
 */
#include "FolderEdit.h"

#include "ProductFolder.h"
#include "ResourceIds.h"
#include "SetupState.h"

bool FolderBrowseButton::OnReflectedCommand(UINT notifyCode) {
    // Other notifications go unhandled. A click is consumed even when no edit owns the button.
    if (notifyCode != BN_CLICKED) return false;
    if (owningEdit) owningEdit->BrowseAndApply();
    return true;
}

FolderEdit::FolderEdit(FolderPicker picker) : picker(picker) {}

bool FolderEdit::AttachToControl(HWND field) {
    if (!IsWindow(field)) return false;
    if (!SubclassWindow(field)) return false;
    return CreateBrowseButton();
}

RECT BrowseButtonRect(const RECT& field) {
    const int height = field.bottom - field.top;
    // A field 20 high ending at x 200 gives a button from 201 to 252, which is 35 + 16 wide.
    return RECT{field.right + 1, field.top, field.right + 36 + (8 * height) / 10, field.bottom};
}

bool FolderEdit::CreateBrowseButton() {
    HWND parent = GetParent(Handle());
    RECT field{};
    GetWindowRect(Handle(), &field);
    // The two corners are turned from screen into the parent's client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&field), 2);
    const RECT button = BrowseButtonRect(field);

    char caption[64] = {};
    LoadStringA(GetModuleHandleA(nullptr), IDS_BROWSE, caption, sizeof caption);
    HWND created = CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_GROUP | BS_PUSHBUTTON,
                                   button.left, button.top, button.right - button.left, button.bottom - button.top,
                                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_BROWSE_BUTTON)),
                                   GetModuleHandleA(nullptr), nullptr);
    if (!created || !browseButton.SubclassWindow(created)) return false;
    browseButton.owningEdit = this;
    // The button takes the parent's font.
    SendMessageA(created, WM_SETFONT, static_cast<WPARAM>(SendMessageA(parent, WM_GETFONT, 0, 0)), TRUE);
    return true;
}

void FolderEdit::BrowseAndApply() {
    std::string folder = Text();
    // The picker starts from the field's text and overwrites folder only when it returns true.
    if (picker(folder, Handle(), (classicPicker & 1) != 0, pickerTitle)) SetWindowTextA(Handle(), folder.c_str());
    // A cancelled pick applies the field's earlier folder again; an empty field changes nothing.
    if (folder.empty()) return;
    setupState.installFolder = ProductFolderIn(folder);
    SetDlgItemTextA(setupState.folderDialogWindow, IDC_FOLDER_TEXT, setupState.installFolder.c_str());
}

void BindFolderEdit(DataExchange& exchange, int controlId, FolderEdit& edit, BOOL classicPicker,
                    const std::string& title) {
    // Attaching happens once, when loading into an unbound object. The flag and title are set on
    // every exchange.
    if (!exchange.saving && !edit.Handle() && !edit.AttachToControl(exchange.dialog.Item(controlId)))
        exchange.failed = true;
    edit.classicPicker = classicPicker;
    edit.pickerTitle = title;
}
