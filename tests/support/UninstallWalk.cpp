/*
 * Walks the uninstaller by polling its process's top-level dialogs every 20 ms, answering each one
 * and recording what it showed. The first loop waits up to 20 seconds for the main dialog and
 * answers any message box that appears instead. After Proceed is pressed, the second loop watches
 * for the wait window and the result boxes until the process ends or two minutes pass. Pictures
 * are saved only under names that answers.pictures wants.
 */
#include "UninstallWalk.h"

#include "ResourceIds.h"

namespace {

const char kDialogCaption[] = "Uninstall Mendara for Windows";
const char kWaitCaption[] = "Uninstall for Mendara";
const char kAboutCaption[] = "About Uninstall";
const char kMessageCaption[] = "Mendara";
const DWORD kPollMs = 20;
const DWORD kRunLimitMs = 120000;

}  // namespace

UninstallWalkResult WalkThroughUninstall(ProgramRun& uninstall, const UninstallAnswers& answers) {
    UninstallWalkResult result;
    auto picture = [&](HWND window, const std::string& what) {
        const std::string name = "uninstall-" + what;
        if (answers.pictures.Wants(name)) SaveWindowPicture(window, name);
    };
    const DWORD id = uninstall.Id();
    HWND dialog = nullptr;
    const DWORD start = GetTickCount();
    // The loop stops early when the process ends, so a run that shows only a message box does not
    // wait the full 20 seconds.
    while (!dialog && uninstall.IsRunning() && GetTickCount() - start < 20000) {
        dialog = FindTopWindow(id, "#32770", kDialogCaption);
        HWND box = dialog ? nullptr : FindTopWindow(id, "#32770", kMessageCaption);
        if (box) {  // nothing installed: the program says so instead of opening its dialog
            result.messages.push_back(MessageBoxText(box));
            picture(box, "nothing-installed");
            PressButton(box, IDOK);
            WaitForWindowGone(box);
        }
        Sleep(kPollMs);
    }
    if (dialog) {
        result.label = ItemText(dialog, IDC_SELECT_LABEL);
        HWND list = GetDlgItem(dialog, IDC_EDITION_LIST);
        for (int i = 0, count = ComboCount(list); i < count; ++i) result.editions.push_back(ComboItem(list, i));
        // Every entry equal to the choice is selected, and the last one wins. When none matches,
        // an empty choice included, nothing is selected here and the list keeps the program's own
        // selection.
        for (size_t i = 0; i < result.editions.size(); ++i)
            if (result.editions[i] == answers.choice) SelectComboItem(list, static_cast<int>(i));
        picture(dialog, result.editions.size() > 1 ? "several-editions" : "one-edition");
        if (answers.openAbout) {
            ChooseSystemCommand(dialog, IDM_ABOUT);
            HWND about = WaitForDialog(id, kAboutCaption);
            if (!about) return result.stuck = "no About box", result;
            result.aboutOpened = true;
            picture(about, "about");
            PressButton(about, IDOK);
            if (!WaitForWindowGone(about)) return result.stuck = "the About box stayed", result;
        }
        PressButton(dialog, IDOK);

        const DWORD removing = GetTickCount();
        while (uninstall.IsRunning() && GetTickCount() - removing < kRunLimitMs) {
            // Only one wait window is pictured. If it was hidden at that moment, later polls try
            // again.
            if (!result.waitWindowSeen)
                if (HWND wait = FindTopWindow(id, "#32770", kWaitCaption)) {
                    picture(wait, "wait-window");
                    result.waitWindowSeen = IsWindowVisible(wait) != FALSE;
                }
            if (HWND box = FindTopWindow(id, "#32770", kMessageCaption)) {
                result.messages.push_back(MessageBoxText(box));
                // The first box is named result; later ones are result-2, result-3 and so on, by
                // count.
                picture(box, result.messages.size() == 1 ? "result" : "result-" + std::to_string(result.messages.size()));
                PressButton(box, IDOK);
                WaitForWindowGone(box);
            }
            Sleep(kPollMs);
        }
    } else if (result.messages.empty()) {
        result.stuck = "no uninstall dialog";
    }
    result.ended = uninstall.WaitForExit(10000, result.exitCode);
    // A reason for being stuck that was found earlier is kept in place of this one.
    if (!result.ended && result.stuck.empty()) result.stuck = "the uninstaller did not end";
    return result;
}
