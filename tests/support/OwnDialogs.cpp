/*
 * Finds and answers common dialogs that the test's own process opens, working from a second
 * thread. AnswerShellBrowser waits for a dialog of this process with a tree view child and checks
 * its children for the expected title. It then polls the tree's caret item until that item is the
 * expected one, and posts the button press.
 */
#include "OwnDialogs.h"

#include <commctrl.h>

#include "ProgramDriver.h"

namespace {

struct TextQuery {
    const std::string* text;
    bool found;
};

BOOL CALLBACK MatchChildText(HWND child, LPARAM param) {
    auto* query = reinterpret_cast<TextQuery*>(param);
    char buffer[512] = {};
    GetWindowTextA(child, buffer, sizeof buffer);
    // The whole text must match exactly. Returning TRUE keeps the enumeration going; FALSE stops
    // it at the first match.
    if (*query->text != buffer) return TRUE;
    query->found = true;
    return FALSE;
}

bool HasChildWithText(HWND window, const std::string& text) {
    TextQuery query{&text, false};
    EnumChildWindows(window, &MatchChildText, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND TreeOf(HWND browser) {
    // Only direct children of the dialog are searched, so a dialog without a tree view is never
    // taken for the browser.
    return FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr);
}

bool IsShellBrowser(HWND dialog) {
    return TreeOf(dialog) != nullptr;
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
    if (!item) return {};
    char text[MAX_PATH] = {};
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    // The tree belongs to this process, so a local buffer and a plain SendMessageA are enough.
    data.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

BrowserSelection WaitForBrowserSelection(HWND browser, const std::string& expected) {
    HWND tree = TreeOf(browser);
    BrowserSelection selection;
    PollFor(
        [&] {
            auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
            auto parent = item ? reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_PARENT,
                                                                          reinterpret_cast<LPARAM>(item)))
                               : nullptr;
            selection = {TreeItemText(tree, item), TreeItemText(tree, parent)};
            return selection.item == expected;
        },
        kOwnDialogWaitMs);
    // When time runs out, the last selection read is returned, which shows where the browser
    // stopped.
    return selection;
}

}  // namespace

HWND WaitForOwnDialog(const char* caption) {
    return WaitForDialog(GetCurrentProcessId(), caption, kOwnDialogWaitMs);
}

BrowserSeen AnswerShellBrowser(const std::string& title, const std::string& expectedItem, int button) {
    BrowserSeen seen;
    HWND browser = WaitForDialogWhere(GetCurrentProcessId(), nullptr, &IsShellBrowser, kOwnDialogWaitMs);
    if (!browser) return seen;
    seen.opened = true;
    seen.titleShown = HasChildWithText(browser, title);
    seen.selection = WaitForBrowserSelection(browser, expectedItem);
    PressButton(browser, button);
    return seen;
}
