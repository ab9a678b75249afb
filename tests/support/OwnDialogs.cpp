#include "OwnDialogs.h"

#include <commctrl.h>

namespace {

struct ChildQuery {
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchChildClass(HWND child, LPARAM param) {
    auto* query = reinterpret_cast<ChildQuery*>(param);
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpA(name, query->className) != 0) return TRUE;
    query->found = child;
    return FALSE;
}

struct DialogQuery {
    const char* caption;
    const char* childClass;
    HWND found;
};

BOOL CALLBACK MatchOwnDialog(HWND window, LPARAM param) {
    auto* query = reinterpret_cast<DialogQuery*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char name[64] = {}, text[256] = {};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, text, sizeof text);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(window) || lstrcmpA(name, "#32770") != 0) return TRUE;
    if (query->caption && lstrcmpA(text, query->caption) != 0) return TRUE;
    if (query->childClass && !ChildOfClass(window, query->childClass)) return TRUE;
    query->found = window;
    return FALSE;
}

struct TextQuery {
    const std::string* text;
    bool found;
};

BOOL CALLBACK MatchChildText(HWND child, LPARAM param) {
    auto* query = reinterpret_cast<TextQuery*>(param);
    char buffer[512] = {};
    GetWindowTextA(child, buffer, sizeof buffer);
    if (*query->text != buffer) return TRUE;
    query->found = true;
    return FALSE;
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
    if (!item) return {};
    char text[MAX_PATH] = {};
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

}  // namespace

HWND ChildOfClass(HWND window, const char* className) {
    ChildQuery query{className, nullptr};
    EnumChildWindows(window, &MatchChildClass, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND WaitForOwnDialog(const char* caption, const char* childClass) {
    DialogQuery query{caption, childClass, nullptr};
    PollUntil([&] {
        EnumWindows(&MatchOwnDialog, reinterpret_cast<LPARAM>(&query));
        return query.found != nullptr;
    });
    return query.found;
}

bool HasChildWithText(HWND window, const std::string& text) {
    TextQuery query{&text, false};
    EnumChildWindows(window, &MatchChildText, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

BrowserSelection WaitForBrowserSelection(HWND browser, const std::string& expected) {
    HWND tree = ChildOfClass(browser, WC_TREEVIEWA);
    BrowserSelection selection;
    PollUntil([&] {
        auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        auto parent = item ? reinterpret_cast<HTREEITEM>(
                                 SendMessageA(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)))
                           : nullptr;
        selection = {TreeItemText(tree, item), TreeItemText(tree, parent)};
        return selection.item == expected;
    });
    return selection;
}
