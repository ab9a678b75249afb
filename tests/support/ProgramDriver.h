// Drives one of our programs from outside, as a user would: starts it, finds its windows and
// message boxes by class and caption, reads their texts and presses their buttons. Input is
// posted, never sent, so that a modal window opened by a click cannot block the test.
#pragma once

#include <windows.h>
#include <string>

#include "Handles.h"

// A program started for a test; ended by force if the test leaves it running.
class ProgramRun {
public:
    ProgramRun() = default;
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Starts the program with the given current folder (empty: the test's own) and arguments
    // (appended to the quoted program path). False, with the reason in error(), when it could not
    // be started.
    bool Start(const std::string& program, const std::string& currentFolder = {}, const std::string& arguments = {});
    const std::string& error() const { return error_; }

    DWORD Id() const { return id_; }
    bool IsRunning() const;
    // True, with the exit code, when the program ended within the time.
    bool WaitForExit(DWORD timeoutMs, DWORD& exitCode);
    void Kill();

private:
    UniqueHandle process_;
    DWORD id_ = 0;
    std::string error_;
};

// A visible top-level window of the process with this class and caption (null: any); null if none.
HWND FindTopWindow(DWORD processId, const char* className, const char* caption);
HWND WaitForTopWindow(DWORD processId, const char* className, const char* caption, DWORD timeoutMs = 10000);
// Dialogs and message boxes share the class "#32770".
HWND WaitForDialog(DWORD processId, const char* caption, DWORD timeoutMs = 10000);
// A visible dialog or message box of the process with this caption that `accept` takes, for
// telling apart windows that share a caption; null if none appears in time.
HWND WaitForDialogWhere(DWORD processId, const char* caption, bool (*accept)(HWND), DWORD timeoutMs = 10000);
// A second dialog with that caption (any caption: null) besides `other`, such as a message box
// over a dialog of the same caption, or a dialog that a dialog opened.
HWND WaitForDialogOtherThan(DWORD processId, const char* caption, HWND other, DWORD timeoutMs = 10000);
bool WaitForWindowGone(HWND window, DWORD timeoutMs = 10000);

// Polls until the condition holds; false when it did not within the time.
template <typename Condition>
bool PollFor(Condition condition, DWORD timeoutMs = 20000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

std::string WindowText(HWND window);
std::string ItemText(HWND dialog, int controlId);
bool ItemVisible(HWND dialog, int controlId);
// The message of a message box.
std::string MessageBoxText(HWND box);

// Replaces a control's text, as typing would.
void SetItemText(HWND dialog, int controlId, const std::string& text);

// The dialog gets BN_CLICKED from its button, as from a mouse click.
void PressButton(HWND dialog, int controlId);
// A key pressed and released on the window (VK_RETURN, VK_ESCAPE reach the dialog manager).
void PressKey(HWND window, UINT virtualKey);
// The close box of the window's caption.
void PressCloseBox(HWND window);

// The position of a progress bar; -1 when it does not answer.
int ProgressPosition(HWND bar);

int ComboCount(HWND combo);
std::string ComboItem(HWND combo, int index);
int ComboSelection(HWND combo);
// Selects an entry as the user's choice does; CB_ERR when there is no such entry.
int SelectComboItem(HWND combo, int index);
// A command of the window's system menu, as if the user chose it (its id, such as SC_CLOSE).
void ChooseSystemCommand(HWND window, UINT commandId);

// The texts of the item selected in a tree view of another process and of that item's parent;
// empty where there is none or it cannot be read.
struct TreeSelection {
    std::string item;
    std::string parent;
};
TreeSelection SelectedTreeItem(HWND tree);

// Reads every folder from the drive down to `folder`, for the shell's folder browser about to
// open on it. Wine's browser (8.0) finds its start folder by comparing item IDs that carry each
// folder's last-access time; a folder changed since it was last read gets a new access time when
// the browser reads it (the file system's relatime rule), after the browser took its ID, and the
// start folder is then not selected.
void SettleAccessTimes(const std::string& folder);
