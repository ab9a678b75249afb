/*
 * Runs the language choice as a modal dialog: the first list entry starts selected, a selection
 * change by the user enables Next, Next copies the list's text into setupState.languageName before
 * closing, and cancelling ends the process.
 */
#include "LanguageDialog.h"

#include "ResourceIds.h"
#include "SetupEnd.h"
#include "SetupState.h"

LanguageDialog::LanguageDialog(HWND parent) : Dialog(IDD_LANGUAGE, parent) {}

void LanguageDialog::DoDataExchange(DataExchange& exchange) {
    BindControl(exchange, IDOK, nextButton);
    BindControl(exchange, IDC_LANGUAGE_LIST, languageList);
}

BOOL LanguageDialog::OnInitDialog() {
    if (!Dialog::OnInitDialog()) return FALSE;
    // The first language, "Dutch", is the choice until the user makes another.
    SendMessageA(languageList.Handle(), CB_SETCURSEL, 0, 0);
    return TRUE;
}

bool LanguageDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // CB_SETCURSEL in OnInitDialog sends no CBN_SELCHANGE, so only a choice made by the user gets
    // here.
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_LANGUAGE_LIST && HIWORD(wParam) == CBN_SELCHANGE) {
        EnableWindow(nextButton.Handle(), TRUE);
        result = 0;
        return true;
    }
    return false;
}

void LanguageDialog::OnOK() {
    setupState.languageName = languageList.Text();
    Dialog::OnOK();
}

void LanguageDialog::OnCancel() {
    EndSetup();
}
