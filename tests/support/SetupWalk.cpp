#include "SetupWalk.h"

#include <commctrl.h>

#include <functional>

#include "ResourceIds.h"

namespace {

const char kCaption[] = "Mendara";
const char kQuitCaption[] = "Setup for Mendara RAID 5";
const DWORD kPollMs = 20;
const DWORD kRunLimitMs = 120000;  // a whole installation, with large files
const DWORD kBrowserSelectionMs = 3000;

// Takes the picture of a window passed, when the walk's answers ask for it (as shown: without
// asking the window to paint first).
using PictureTaker = std::function<void(HWND window, const std::string& what, bool asShown)>;

bool Has(HWND window, int controlId) {
    return GetDlgItem(window, controlId) != nullptr;
}
bool IsSplash(HWND w) {
    return Has(w, IDC_SPLASH_PICTURE) && !Has(w, IDC_PROGRESS_BAR);
}
bool IsLanguageDialog(HWND w) {
    return Has(w, IDC_LANGUAGE_LIST);
}
bool IsFolderDialog(HWND w) {
    return Has(w, IDC_FOLDER_TEXT);
}
bool IsProgressDialog(HWND w) {
    return Has(w, IDC_PROGRESS_BAR);
}
// Message boxes have none of the dialogs' controls (their text is numbered 0xFFFF or 100).
bool IsMessageBox(HWND w) {
    // A dialog being destroyed has lost its controls, the message text among them: not a box.
    const bool hasText = Has(w, 0xFFFF) || Has(w, 100);
    return hasText && !IsLanguageDialog(w) && !IsFolderDialog(w) && !IsProgressDialog(w) && !IsSplash(w);
}

double SecondsSince(LARGE_INTEGER start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

// What a message box of an installation is, for its picture's name and its answer.
std::string MessageKind(HWND box, HWND progress, bool askedDesktop) {
    if (Has(box, IDYES)) return "desktop-question";
    if (Has(box, IDCANCEL)) return "overwrite-question";
    if (MessageBoxText(box) == "Mendara for RAID 5 can be installed only on NT/2k/XP/2K3 systems") return "refusal";
    if (progress && ItemText(progress, IDC_PROGRESS_GROUP) == "Installation Not Completed Successfully")
        return "incomplete";
    return askedDesktop ? "completed" : "notice";
}

// The last component of a folder path, as the folder browser names its item.
std::string LastComponent(const std::string& folder) {
    const size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

// Waits until the folder browser has the folder's item selected, or for a while when it does not.
void WaitForSelection(HWND browser, const std::string& folder, TreeSelection& selection) {
    HWND tree = FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr);
    const std::string expected = LastComponent(folder);
    const DWORD start = GetTickCount();
    do {
        selection = SelectedTreeItem(tree);
        if (selection.item == expected) return;
        Sleep(kPollMs);
    } while (GetTickCount() - start < kBrowserSelectionMs);
}

// Browse with `folder` in the hidden edit field, where a user's earlier pick would have left it:
// the folder browser opens on it and is confirmed. False, with the reason, when it went wrong.
bool BrowseTo(HWND folderDialog, DWORD processId, const std::string& folder, const PictureTaker& picture,
              SetupWalkResult& result) {
    SettleAccessTimes(folder);
    SetItemText(folderDialog, IDC_FOLDER_EDIT, folder);
    PressButton(folderDialog, IDC_BROWSE_BUTTON);
    HWND browser = WaitForDialogOtherThan(processId, nullptr, folderDialog);
    if (!browser) return result.stuck = "Browse opened no folder browser", false;
    WaitForSelection(browser, folder, result.browserSelection);
    picture(browser, "browse", false);
    PressButton(browser, IDOK);
    if (!WaitForWindowGone(browser)) return result.stuck = "the folder browser did not close", false;
    picture(folderDialog, "folder-browsed", false);
    return true;
}

}  // namespace

HWND WaitForSplash(DWORD processId, DWORD timeoutMs) {
    return WaitForDialogWhere(processId, nullptr, &IsSplash, timeoutMs);
}
HWND WaitForLanguageDialog(DWORD processId, DWORD timeoutMs) {
    return WaitForDialogWhere(processId, kCaption, &IsLanguageDialog, timeoutMs);
}
HWND WaitForFolderDialog(DWORD processId, DWORD timeoutMs) {
    return WaitForDialogWhere(processId, kCaption, &IsFolderDialog, timeoutMs);
}
HWND WaitForProgressDialog(DWORD processId, DWORD timeoutMs) {
    return WaitForDialogWhere(processId, kCaption, &IsProgressDialog, timeoutMs);
}
HWND WaitForSetupMessage(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        if (HWND box = WaitForDialogWhere(processId, kCaption, &IsMessageBox, 0)) return box;
        if (HWND box = WaitForDialogWhere(processId, kQuitCaption, &IsMessageBox, 0)) return box;
        Sleep(kPollMs);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

bool SelectLanguage(HWND languageDialog, const std::string& language) {
    HWND list = GetDlgItem(languageDialog, IDC_LANGUAGE_LIST);
    for (int i = 0, count = ComboCount(list); i < count; ++i) {
        if (ComboItem(list, i) != language) continue;
        if (SelectComboItem(list, i) != i) return false;
        PostMessageA(languageDialog, WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE_LIST, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        return true;
    }
    return false;
}

SetupWalkResult WalkThroughSetup(ProgramRun& setup, const SetupAnswers& answers) {
    SetupWalkResult result;
    const PictureTaker picture = [&](HWND window, const std::string& what, bool asShown) {
        const std::string name = "setup-" + what;
        if (!answers.pictures.Wants(name)) return;
        if (asShown)
            SaveWindowPictureAsShown(window, name);
        else
            SaveWindowPicture(window, name);
    };
    const DWORD id = setup.Id();

    // The splash's thread runs no message loop: its picture is taken as it shows.
    if (HWND splash = WaitForSplash(id)) {
        Sleep(300);
        picture(splash, "splash", true);
    }
    HWND language = WaitForLanguageDialog(id);
    if (!language) return result.stuck = "no language dialog", result;
    if (!SelectLanguage(language, answers.language)) return result.stuck = "no language " + answers.language, result;
    picture(language, "language", false);
    PressButton(language, IDOK);

    HWND folder = WaitForFolderDialog(id);
    if (!folder) {
        if (HWND box = WaitForSetupMessage(id, 0)) result.messages.push_back(MessageBoxText(box));
        return result.stuck = "no folder dialog", result;
    }
    picture(folder, "folder", false);
    if (!answers.browseTo.empty() && !BrowseTo(folder, id, answers.browseTo, picture, result)) return result;
    result.installFolder = ItemText(folder, IDC_FOLDER_TEXT);
    PressButton(folder, IDOK);

    HWND progress = WaitForProgressDialog(id);
    if (!progress) return result.stuck = "no progress dialog", result;
    LARGE_INTEGER copyStart;
    QueryPerformanceCounter(&copyStart);
    HWND bar = GetDlgItem(progress, IDC_PROGRESS_BAR);
    bool midwayTaken = false, askedDesktop = false, copyEnded = false;
    const DWORD start = GetTickCount();
    while (setup.IsRunning() && GetTickCount() - start < kRunLimitMs) {
        HWND box = WaitForSetupMessage(id, 0);
        if (!box) {
            const int position = IsWindow(bar) ? ProgressPosition(bar) : -1;
            if (!midwayTaken && position >= 40 && position < 100) {
                picture(progress, "progress-midway", false);
                midwayTaken = true;
            }
            Sleep(kPollMs);
            continue;
        }
        const std::string kind = MessageKind(box, IsWindow(progress) ? progress : nullptr, askedDesktop);
        if (kind != "overwrite-question" && !copyEnded) {
            result.copySeconds = SecondsSince(copyStart);
            result.progressAtEnd = IsWindow(bar) ? ProgressPosition(bar) : -1;
            result.groupAtEnd = IsWindow(progress) ? ItemText(progress, IDC_PROGRESS_GROUP) : std::string();
            copyEnded = true;
            // The dialog as the copy left it, with the message box moved out of its way first.
            if (IsWindow(progress) && (kind == "desktop-question" || kind == "incomplete")) {
                SetWindowPos(box, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                picture(progress, kind == "incomplete" ? "progress-incomplete" : "progress-end", false);
            }
        }
        result.messages.push_back(MessageBoxText(box));
        picture(box, "message-" + kind, false);
        if (kind == "desktop-question") {
            askedDesktop = true;
            PressButton(box, answers.desktopShortcuts ? IDYES : IDNO);
        } else if (kind == "overwrite-question") {
            PressButton(box, answers.replaceInstalled ? IDOK : IDCANCEL);
            QueryPerformanceCounter(&copyStart);  // the copying starts after the answer
        } else {
            PressButton(box, IDOK);
        }
        WaitForWindowGone(box);
    }
    result.ended = setup.WaitForExit(10000, result.exitCode);
    if (!result.ended) result.stuck = "setup did not end";
    return result;
}
