#include "ClassicFolderDialog.h"

#include <dlgs.h>

#include "Handles.h"

namespace {
const char kObjectProperty[] = "Mendara.ClassicFolderDialog";
}

ClassicFolderDialog::ClassicFolderDialog(HWND owner, const std::string& initialFolder, const std::string& title)
    : initialFolder_(initialFolder), title_(title) {
    request_.lStructSize = sizeof request_;
    request_.hwndOwner = owner;
    request_.hInstance = GetModuleHandleA(nullptr);
    request_.lpstrFile = path_;
    request_.nMaxFile = MAX_PATH;
    request_.lpstrInitialDir = initialFolder_.c_str();
    request_.lpstrTitle = title_.c_str();
    // Without OFN_EXPLORER and with a hook the platform shows its classic template.
    request_.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLEHOOK;
    request_.lpfnHook = &HookProc;
    request_.lCustData = reinterpret_cast<LPARAM>(this);
}

int ClassicFolderDialog::DoModal() {
    return GetSaveFileNameA(&request_) ? IDOK : IDCANCEL;
}

std::string ClassicFolderDialog::Folder() const {
    // The path is the folder, a separator and "Junk"; the folder ends before the separator.
    if (request_.nFileOffset == 0) return path_;
    return std::string(path_, request_.nFileOffset - 1);
}

UINT_PTR CALLBACK ClassicFolderDialog::HookProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<ClassicFolderDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
        SetPropA(dialog, kObjectProperty, self);
        self->OnInitDialog(dialog);
        return FALSE;  // the focus has been set
    }
    auto* self = static_cast<ClassicFolderDialog*>(GetPropA(dialog, kObjectProperty));
    if (!self) return FALSE;
    switch (message) {
    case WM_PAINT:
        self->OnPaint(dialog);
        return TRUE;
    case WM_DESTROY:
        RemovePropA(dialog, kObjectProperty);
        return FALSE;
    default:
        return FALSE;
    }
}

void ClassicFolderDialog::OnInitDialog(HWND dialog) {
    for (int id : {stc2, stc3, edt1, lst1, cmb1}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    // Confirming always names a file in the current folder, whose folder part is the answer.
    SetDlgItemTextA(dialog, edt1, "Junk");
    SetFocus(GetDlgItem(dialog, lst2));
    selectOnPaint = true;
}

void ClassicFolderDialog::OnPaint(HWND dialog) {
    { PaintDc paint(dialog); }
    if (!selectOnPaint) return;
    selectOnPaint = false;
    SendDlgItemMessageA(dialog, lst2, LB_SETCURSEL, 0, 0);
}
