#include "Dialog.h"

#include "Handles.h"

#include "DialogInit.h"

namespace {

BOOL CALLBACK TellChildOfColorChange(HWND child, LPARAM) {
    SendMessageA(child, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

}  // namespace

void BindControl(DataExchange& exchange, int controlId, Window& control) {
    if (exchange.saving || control.Handle()) return;
    if (!control.SubclassWindow(exchange.dialog.Item(controlId))) exchange.failed = true;
}

Dialog::Dialog(int templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog() {
    // A modeless dialog that is still open goes with its object.
    if (Handle() && !modal_) DestroyWindow(Handle());
}

INT_PTR Dialog::DoModal() {
    modal_ = true;
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent_,
                           &StaticDialogProc, reinterpret_cast<LPARAM>(this));
}

bool Dialog::Create() {
    modal_ = false;
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent_,
                              &StaticDialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void Dialog::EndDialog(INT_PTR result) {
    if (!Handle()) return;
    if (modal_)
        ::EndDialog(Handle(), result);
    else
        DestroyWindow(Handle());
}

bool Dialog::UpdateData(bool saving) {
    DataExchange exchange{*this, saving};
    DoDataExchange(exchange);
    return !exchange.failed;
}

BOOL Dialog::OnInitDialog() {
    if (!UpdateData(false)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void Dialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool Dialog::HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

LRESULT Dialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (ReflectToChild(message, wParam, lParam, result)) return result;
    if (HandleMessage(message, wParam, lParam, result)) return result;
    // The system tells top-level windows only; controls that keep system colours must hear it too.
    if (message == WM_SYSCOLORCHANGE) EnumChildWindows(Handle(), &TellChildOfColorChange, 0);
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return 0;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return 0;
        }
    }
    return Window::WindowProc(message, wParam, lParam);
}

// The dialog manager calls this for every message. The object takes the window over at
// WM_INITDIALOG; from then on its WindowProc sees the messages first, and this procedure
// answers FALSE so that unhandled messages get the standard dialog handling.
INT_PTR CALLBACK Dialog::StaticDialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* self = reinterpret_cast<Dialog*>(lParam);
    if (!self->SubclassWindow(window)) {
        if (self->modal_)
            ::EndDialog(window, -1);
        else
            DestroyWindow(window);
        return FALSE;
    }
    ApplyDialogInit(window, GetModuleHandleA(nullptr), self->templateId_);
    return self->OnInitDialog();
}

void Dialog::PaintMinimised(HICON icon) {
    PaintDc paint(Handle());
    SendMessageA(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.Get()), 0);
    RECT client;
    GetClientRect(Handle(), &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    if (icon) DrawIcon(paint.Get(), x, y, icon);
}
