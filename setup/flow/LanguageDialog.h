// The first dialog of a run: the user picks one of the four interface languages. Next stores
// the choice in setupState.languageName; Exit, Esc and the close box end setup at once.
#pragma once

#include "Dialog.h"

class LanguageDialog : public Dialog {
public:
    explicit LanguageDialog(HWND parent = nullptr);

protected:
    void DoDataExchange(DataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    Window nextButton;
    Window languageList;
};
