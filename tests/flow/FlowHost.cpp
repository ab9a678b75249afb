// A test host for setup's dialogs: runs one of them (or LanguageBitmapPath) as its command line
// says and, when that returns, writes what setup's state then holds to a result file, one
// "name=value" a line. Paths that end the process write nothing.
//   flow_host folder <result file>               the installation folder dialog
//   flow_host language <result file>             the language dialog
//   flow_host bitmap-path <kind> <result file>   LanguageBitmapPath
#include <windows.h>
#include <commctrl.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "InstallFolderDialog.h"
#include "LanguageBitmapPath.h"
#include "LanguageDialog.h"
#include "SetupState.h"

namespace {

void WriteResult(const std::string& file, INT_PTR result) {
    std::ofstream out(file, std::ios::binary);
    out << "result=" << result << "\n"
        << "stage=" << setupState.stage.load() << "\n"
        << "installFolder=" << setupState.installFolder << "\n"
        << "languageName=" << setupState.languageName << "\n"
        << "messageBase=" << setupState.messageBase << "\n";
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    const int argc = __argc;
    char** argv = __argv;
    if (argc == 3 && std::string(argv[1]) == "folder") {
        InstallFolderDialog dialog;
        const INT_PTR result = dialog.DoModal();
        WriteResult(argv[2], result);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "language") {
        LanguageDialog dialog;
        const INT_PTR result = dialog.DoModal();
        WriteResult(argv[2], result);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "bitmap-path") {
        char path[MAX_PATH] = {};
        LanguageBitmapPath(argv[2], path);
        WriteResult(argv[3], 0);
        return 0;
    }
    return 2;
}
