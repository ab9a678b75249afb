// A window built from a dialog-template resource, modal or modeless. The items that the
// template's initialisation data (RT_DLGINIT) names are in their lists before OnInitDialog runs,
// and a system colour change reaches the dialog's controls as well. Derived classes override the
// virtual steps (OnInitDialog, OnOK, OnCancel, DoDataExchange) and, for their own messages,
// HandleMessage, which stands for a message map: what it does not handle gets the standard
// dialog handling.
#pragma once

#include "Window.h"

class Dialog;

// One pass of data exchange between a dialog and its bound controls.
struct DataExchange {
    Dialog& dialog;
    bool saving;          // true: controls to members; false: the dialog is loading
    bool failed = false;  // a control could not be bound
};

// Binds a control object to the template control with the given number, once, when the dialog
// loads. A control that cannot be bound marks the exchange as failed.
void BindControl(DataExchange& exchange, int controlId, Window& control);

class Dialog : public Window {
public:
    Dialog(int templateId, HWND parent);
    ~Dialog() override;

    // Runs the dialog modally; the value given to EndDialog, or -1 if it could not be created.
    INT_PTR DoModal();
    // Creates the dialog modeless (its template decides whether it is visible); false on failure.
    bool Create();

    void EndDialog(INT_PTR result);
    // Runs DoDataExchange; false when a control could not be bound.
    bool UpdateData(bool saving);
    HWND Item(int controlId) const { return GetDlgItem(Handle(), controlId); }

protected:
    // The default binds the controls (UpdateData(false)); a binding failure ends the dialog
    // with -1, as when the dialog cannot be created. Returns TRUE to let the system set the focus.
    virtual BOOL OnInitDialog();
    // The default saves the data and ends the dialog with IDOK.
    virtual void OnOK();
    // The default ends the dialog with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange&) {}
    // The message map: return true when handled, with the window procedure's result in result.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // WM_PAINT of a minimised dialog: the icon, centred on the erased background.
    void PaintMinimised(HICON icon);

private:
    static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND parent_;
    bool modal_ = false;
};
