// The classic (non-explorer) save-file dialog used as a folder chooser: the file name, file
// list and file types are hidden and the name "Junk" stands in the hidden name field, so
// confirming the dialog gives a path in the folder the user chose.
#pragma once

#include <windows.h>
#include <string>

class ClassicFolderDialog {
public:
    // The platform's standard classic template, owned by `owner`, starting in `initialFolder`.
    ClassicFolderDialog(HWND owner, const std::string& initialFolder, const std::string& title);
    ClassicFolderDialog(const ClassicFolderDialog&) = delete;
    ClassicFolderDialog& operator=(const ClassicFolderDialog&) = delete;

    // IDOK when the user confirmed, IDCANCEL otherwise (also when the dialog cannot start).
    int DoModal();
    // After IDOK: the chosen folder, without a trailing backslash.
    std::string Folder() const;

private:
    static UINT_PTR CALLBACK HookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void OnPaint(HWND dialog);

    OPENFILENAMEA request_{};
    char path_[MAX_PATH] = {};
    std::string initialFolder_;
    std::string title_;
    bool selectOnPaint = false;
};
