#include "UninstallWalk.h"

#include "WindowPicture.h"

namespace {

const char kDialogCaption[] = "Uninstall Mendara for Windows";
const char kWaitCaption[] = "Uninstall for Mendara";
const char kMessageCaption[] = "Mendara";
const int kLabel = 1002;
const int kList = 1003;
const DWORD kPollMs = 20;
const DWORD kRunLimitMs = 120000;

}  // namespace

UninstallWalkResult WalkThroughUninstall(ProgramRun& uninstall, const std::string& choice, bool takePictures) {
    UninstallWalkResult result;
    auto picture = [&](HWND window, const std::string& what) {
        if (takePictures) SaveWindowPicture(window, "uninstall-" + what);
    };
    const DWORD id = uninstall.Id();
    HWND dialog = nullptr;
    const DWORD start = GetTickCount();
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
        result.label = ItemText(dialog, kLabel);
        HWND list = GetDlgItem(dialog, kList);
        for (int i = 0, count = ComboCount(list); i < count; ++i) result.editions.push_back(ComboItem(list, i));
        for (size_t i = 0; i < result.editions.size(); ++i)
            if (result.editions[i] == choice) SelectComboItem(list, static_cast<int>(i));
        picture(dialog, result.editions.size() > 1 ? "several-editions" : "one-edition");
        PressButton(dialog, IDOK);

        bool waitTaken = false;
        const DWORD removing = GetTickCount();
        while (uninstall.IsRunning() && GetTickCount() - removing < kRunLimitMs) {
            if (!waitTaken)
                if (HWND wait = FindTopWindow(id, "#32770", kWaitCaption)) {
                    picture(wait, "wait-window");
                    waitTaken = true;
                }
            if (HWND box = FindTopWindow(id, "#32770", kMessageCaption)) {
                result.messages.push_back(MessageBoxText(box));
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
    if (!result.ended && result.stuck.empty()) result.stuck = "the uninstaller did not end";
    return result;
}
