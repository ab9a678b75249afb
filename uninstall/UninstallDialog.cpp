/*
 * Runs the uninstaller's selection dialog over the shared uninstallState. OnInitDialog lists each
 * catalogue edition whose record names a folder, keeping combo index and foundEditions index
 * aligned. OnOK turns the selection into the removal list, runs RemovalWorker under a modal
 * progress dialog, and reports from the per-position removals.
 */
#include "UninstallDialog.h"

#include <vector>

#include "EditionCatalog.h"
#include "RegistryStore.h"
#include "RemovalProgressDialog.h"
#include "RemovalReport.h"
#include "RemovalWorker.h"
#include "ResourceIds.h"
#include "SelfRemoval.h"
#include "UninstallAboutDialog.h"
#include "UninstallState.h"

namespace {

const char kCaption[] = "Mendara";

}  // namespace

UninstallDialog::UninstallDialog()
    : Dialog(IDD_UNINSTALL, nullptr),
      icon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APPLICATION_ICON))) {}

void UninstallDialog::DoDataExchange(DataExchange& exchange) {
    BindControl(exchange, IDC_SELECT_LABEL, label_);
    BindControl(exchange, IDC_EDITION_LIST, list_);
}

BOOL UninstallDialog::OnInitDialog() {
    if (!Dialog::OnInitDialog()) return FALSE;
    AddAboutEntry();
    ListInstalledEditions();

    UninstallState& state = uninstallState;
    // A count of zero means no catalogue record named a folder, so the process ends here without
    // returning to the dialog.
    if (state.foundCount == 0) {
        MessageBoxA(nullptr, "Mendara for Windows already uninstalled", kCaption, MB_SYSTEMMODAL | MB_ICONINFORMATION);
        ExitProcess(0);
    }
    ShowWindow(list_.Handle(), SW_SHOW);
    ShowWindow(label_.Handle(), SW_SHOW);
    if (state.foundCount == 1) {
        // The one entry stays selected in the hidden list; the label names it.
        ShowWindow(list_.Handle(), SW_HIDE);
        SetWindowTextA(label_.Handle(), ("Uninstalling " + ListText(0) + " ...").c_str());
    } else {
        // Example: with two editions found, entries 0 and 1 are followed by "All" at index 2, and
        // foundEditions[2] becomes All so that index still maps to an edition.
        SendMessageA(list_.Handle(), CB_INSERTSTRING, state.foundCount,
                     reinterpret_cast<LPARAM>(EditionCatalog::kAllText));
        state.foundEditions[state.foundCount] = ProductEdition::All;
    }
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    return TRUE;
}

void UninstallDialog::AddAboutEntry() {
    char text[256];
    // If the menu string or the system menu is missing, the About entry is simply not added.
    if (LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUT_MENU, text, sizeof text) <= 0) return;
    HMENU systemMenu = GetSystemMenu(Handle(), FALSE);
    if (!systemMenu) return;
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_ABOUT, text);
}

void UninstallDialog::ListInstalledEditions() {
    UninstallState& state = uninstallState;
    for (const EditionRow& row : EditionCatalog::kRows) {
        std::string folder;
        RegistryStore::ReadString(EditionCatalog::kRecordRoot, row.recordKey, row.locationValue, folder);
        if (folder.empty()) continue;
        // Written before the count is raised, so the edition lands at the same index its text
        // takes in the combo box.
        state.foundEditions[state.foundCount] = row.edition;
        if (state.foundCount == 0) {
            SendMessageA(list_.Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.listText));
            // Selecting the first entry gives OK a choice even when the list stays hidden.
            SendMessageA(list_.Handle(), CB_SETCURSEL, 0, 0);
        } else {
            SendMessageA(list_.Handle(), CB_INSERTSTRING, state.foundCount, reinterpret_cast<LPARAM>(row.listText));
        }
        ++state.foundCount;
    }
}

std::string UninstallDialog::ListText(int index) const {
    const LRESULT length = SendMessageA(list_.Handle(), CB_GETLBTEXTLEN, index, 0);
    // An index with no entry yields an empty string.
    if (length == CB_ERR) return {};
    std::vector<char> text(length + 1);
    SendMessageA(list_.Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void UninstallDialog::OnOK() {
    UninstallState& state = uninstallState;
    const int chosen = static_cast<int>(SendMessageA(list_.Handle(), CB_GETCURSEL, 0, 0));
    // A negative value means nothing is selected; index foundCount is the "All" entry.
    if (chosen < 0 || chosen > state.foundCount) return;
    state.chosenIndex = chosen;
    const bool all = ListText(chosen) == EditionCatalog::kAllText;
    if (!all) {
        // A single choice collapses the removal list to position 0. For All, the found editions
        // stay, with the All entry just past foundCount.
        state.foundEditions[0] = state.foundEditions[chosen];
        state.foundCount = 1;
    }
    // Taken before removal: a single combo entry means only one edition was installed at all.
    const bool singleFound = SendMessageA(list_.Handle(), CB_GETCOUNT, 0, 0) == 1;

    {
        RemovalProgressDialog progress(Handle(), &RemovalWorker);
        progress.DoModal();
    }

    // The report is built from the removal list and the worker's outcome for each position. An
    // empty report counts as success.
    const std::string problems = RemovalProblemReport(state.foundEditions, state.removals, state.foundCount);
    if (problems.empty()) {
        MessageBoxA(nullptr, "Selected  Product Removed Successfully", kCaption, MB_SYSTEMMODAL);
        // After the message, so that the process ends right after the deletion command starts
        // and the command does not outwait the user reading the message.
        if (singleFound || all) RemoveUninstaller();
    } else {
        // The uninstaller stays: it is needed to remove what is left.
        MessageBoxA(nullptr, problems.c_str(), kCaption, MB_SYSTEMMODAL | MB_ICONWARNING);
    }
    Dialog::OnOK();
}

bool UninstallDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a WM_SYSCOMMAND code, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) != IDM_ABOUT) return false;
        {
            UninstallAboutDialog about(Handle());
            about.DoModal();
        }
        result = 0;
        return true;
    case WM_PAINT:
        // Only a minimised window is painted here, with the icon; otherwise default painting
        // applies.
        if (!IsIconic(Handle())) return false;
        PaintMinimised(icon_);
        result = 0;
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(icon_);
        return true;
    default:
        return false;
    }
}
