// The main dialog: finds the installed editions, confirms the single one or lets the user pick
// one or "All", and on Proceed runs the removal, removes the uninstaller itself when nothing it
// serves is left, and says how it went.
#pragma once

#include <string>

#include "Dialog.h"

class UninstallDialog : public Dialog {
public:
    UninstallDialog();

protected:
    void DoDataExchange(DataExchange& exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void AddAboutEntry();
    // Probes every edition's record in catalogue order and lists the installed ones.
    void ListInstalledEditions();
    std::string ListText(int index) const;

    Window label_;
    Window list_;
    HICON icon_;  // from LoadIcon: shared by the system, never destroyed
};
