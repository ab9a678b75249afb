/*
 * Starts a program and drives its windows from outside its process. Window lookups enumerate
 * top-level windows through MatchTopWindow, filtering by process, visibility, class, caption and
 * an optional predicate, and WaitForQuery repeats the search every 20 ms. Reads cross the process
 * boundary with SendMessageTimeoutA so a hung target cannot stall the test, while presses are
 * posted. Tree-view text goes through RemoteMemory: a TVITEMA and its text buffer are allocated
 * inside the target, written, queried and read back.
 */
#include "ProgramDriver.h"

#include <commctrl.h>

#include <vector>

namespace {

// The interval between searches in WaitForQuery and WaitForWindowGone.
const DWORD kPollMs = 20;
// The limit on each cross-process send; with SMTO_ABORTIFHUNG, a hung target makes the send return
// before that.
const UINT kSendTimeoutMs = 2000;

struct WindowQuery {
    DWORD processId;
    const char* className;
    const char* caption;
    // An optional extra test, run after the class and caption checks; null accepts any window.
    bool (*accept)(HWND);
    HWND found;
    // A window that never matches, so that a second dialog with the same caption can be found
    // besides the first.
    HWND except = nullptr;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM param) {
    auto* query = reinterpret_cast<WindowQuery*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Hidden windows are skipped, so a dialog that is not yet shown, or already hidden, is not
    // returned.
    if (owner != query->processId || !IsWindowVisible(window) || window == query->except) return TRUE;
    char text[512];
    if (query->className) {
        GetClassNameA(window, text, sizeof text);
        // lstrcmpA compares case-sensitively; "#32770" matches both dialogs and message boxes.
        if (lstrcmpA(text, query->className) != 0) return TRUE;
    }
    if (query->caption && WindowText(window) != query->caption) return TRUE;
    if (query->accept && !query->accept(window)) return TRUE;
    // FALSE stops EnumWindows at the first match.
    query->found = window;
    return FALSE;
}

// The first window that the query matches, looked for until one appears or the time is over
// (a time of 0: looked for once).
HWND WaitForQuery(WindowQuery query, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        // Reset on each round because the query is reused across polls.
        query.found = nullptr;
        EnumWindows(&MatchTopWindow, reinterpret_cast<LPARAM>(&query));
        if (query.found) return query.found;
        // Unsigned subtraction keeps the elapsed time correct across a GetTickCount wrap. A
        // timeout of 0 returns after a single search.
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(kPollMs);
    }
}

// Memory in the process that owns a window, for messages whose parameter points at data there
// (Wine, like Windows, carries such pointers to another process unchanged).
class RemoteMemory {
public:
    RemoteMemory(HWND window, SIZE_T size) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        // Only memory rights are requested. If OpenProcess or VirtualAllocEx fails, address_ stays
        // null and Write and Read return false.
        process_.Reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
        if (process_) address_ = VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteMemory() {
        // MEM_RELEASE with a size of 0 frees the whole allocation.
        if (address_) VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    BYTE* Address() const { return static_cast<BYTE*>(address_); }
    bool Write(const BYTE* at, const void* data, SIZE_T size) const {
        return address_ && WriteProcessMemory(process_.Get(), const_cast<BYTE*>(at), data, size, nullptr);
    }
    bool Read(const BYTE* at, void* data, SIZE_T size) const {
        return address_ && ReadProcessMemory(process_.Get(), at, data, size, nullptr);
    }

private:
    UniqueHandle process_;
    void* address_ = nullptr;
};

std::string TreeItemText(HWND tree, const RemoteMemory& memory, HTREEITEM item) {
    if (!item) return {};
    // The remote block holds the TVITEMA at its start and the text buffer right after it, which is
    // why SelectedTreeItem allocates sizeof(TVITEMA) + MAX_PATH.
    BYTE* text = memory.Address() + sizeof(TVITEMA);
    TVITEMA query{};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    // pszText points into the target's memory, so the tree writes the text there.
    query.pszText = reinterpret_cast<char*>(text);
    query.cchTextMax = MAX_PATH;
    char result[MAX_PATH] = {};
    DWORD_PTR answered = 0;
    // Any failed step gives empty text: the write, the send, a zero reply or the read back.
    // Reading MAX_PATH - 1 bytes keeps the last byte of result zero, so the text is terminated.
    if (!memory.Write(memory.Address(), &query, sizeof query) ||
        !SendMessageTimeoutA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(memory.Address()), SMTO_ABORTIFHUNG,
                             kSendTimeoutMs, &answered) ||
        !answered || !memory.Read(text, result, sizeof result - 1))
        return {};
    return result;
}

HTREEITEM TreeItemAt(HWND tree, UINT relation, HTREEITEM from) {
    DWORD_PTR item = 0;
    // If the send fails or times out, item stays 0, which reads as no item.
    SendMessageTimeoutA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from), SMTO_ABORTIFHUNG,
                        kSendTimeoutMs, &item);
    return reinterpret_cast<HTREEITEM>(item);
}

}  // namespace

ProgramRun::~ProgramRun() {
    Kill();
}

bool ProgramRun::Start(const std::string& program, const std::string& currentFolder, const std::string& arguments) {
    std::vector<char> commandLine;
    // The program path is quoted so that a path with spaces stays one argument, as in "C:\\Program
    // Files\\x.exe" /s.
    const std::string quoted = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    commandLine.assign(quoted.begin(), quoted.end());
    commandLine.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &info)) {
        error_ = "CreateProcess(" + program + ") failed with error " + std::to_string(GetLastError());
        return false;
    }
    // The thread handle is not needed; the process handle is kept for waiting and killing.
    CloseHandle(info.hThread);
    process_.Reset(info.hProcess);
    id_ = info.dwProcessId;
    return true;
}

bool ProgramRun::IsRunning() const {
    // A zero wait checks without blocking; a missing handle counts as not running.
    return process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

bool ProgramRun::WaitForExit(DWORD timeoutMs, DWORD& exitCode) {
    // A timeout, a failed wait or no process returns false and leaves exitCode unchanged.
    if (!process_ || WaitForSingleObject(process_.Get(), timeoutMs) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_.Get(), &exitCode) != 0;
}

void ProgramRun::Kill() {
    if (!IsRunning()) return;
    TerminateProcess(process_.Get(), 1);
    // Waits up to 5 seconds so the process has ended before the test goes on.
    WaitForSingleObject(process_.Get(), 5000);
}

HWND FindTopWindow(DWORD processId, const char* className, const char* caption) {
    return WaitForQuery(WindowQuery{processId, className, caption, nullptr, nullptr}, 0);
}

HWND WaitForTopWindow(DWORD processId, const char* className, const char* caption, DWORD timeoutMs) {
    return WaitForQuery(WindowQuery{processId, className, caption, nullptr, nullptr}, timeoutMs);
}

HWND WaitForDialog(DWORD processId, const char* caption, DWORD timeoutMs) {
    return WaitForTopWindow(processId, "#32770", caption, timeoutMs);
}

HWND WaitForDialogOtherThan(DWORD processId, const char* caption, HWND other, DWORD timeoutMs) {
    return WaitForQuery(WindowQuery{processId, "#32770", caption, nullptr, nullptr, other}, timeoutMs);
}

HWND WaitForDialogWhere(DWORD processId, const char* caption, bool (*accept)(HWND), DWORD timeoutMs) {
    return WaitForQuery(WindowQuery{processId, "#32770", caption, accept, nullptr}, timeoutMs);
}

bool WaitForWindowGone(HWND window, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    // A window that is destroyed or hidden counts as gone.
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollMs);
    }
    return true;
}

std::string WindowText(HWND window) {
    char text[1024] = {};
    DWORD_PTR copied = 0;
    // WM_GETTEXT is marshalled across processes; the time limit keeps a hung program from hanging the test.
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                             kSendTimeoutMs, &copied))
        return {};
    // copied is the length that WM_GETTEXT returned, not counting the terminator.
    return std::string(text, copied);
}

std::string ItemText(HWND dialog, int controlId) {
    HWND item = GetDlgItem(dialog, controlId);
    return item ? WindowText(item) : std::string();
}

bool ItemVisible(HWND dialog, int controlId) {
    HWND item = GetDlgItem(dialog, controlId);
    return item && IsWindowVisible(item);
}

std::string MessageBoxText(HWND box) {
    // Windows numbers the message's static 0xFFFF; Wine numbers it 100.
    for (int id : {0xFFFF, 100}) {
        HWND item = GetDlgItem(box, id);
        // The first id found wins; a box with neither id gives empty text.
        if (item) return WindowText(item);
    }
    return {};
}

void SetItemText(HWND dialog, int controlId, const std::string& text) {
    DWORD_PTR ignored = 0;
    // Sent rather than posted because lParam points at this process's string, which must stay
    // alive until the target has copied it.
    SendMessageTimeoutA(GetDlgItem(dialog, controlId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, kSendTimeoutMs, &ignored);
}

void PressButton(HWND dialog, int controlId) {
    // lParam carries the button's handle, as the notification from a real click does.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

void PressKey(HWND window, UINT virtualKey) {
    PostMessageA(window, WM_KEYDOWN, virtualKey, 1);
    // For the key-up message, lParam holds a repeat count of 1 plus the previous-state and
    // transition bits (0xC0000000).
    PostMessageA(window, WM_KEYUP, virtualKey, 0xC0000001);
}

void PressCloseBox(HWND window) {
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

int ProgressPosition(HWND bar) {
    DWORD_PTR position = 0;
    // -1 marks a failed or timed-out send, because 0 is a valid position.
    if (!SendMessageTimeoutA(bar, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &position)) return -1;
    return static_cast<int>(position);
}

int ComboCount(HWND combo) {
    DWORD_PTR count = 0;
    SendMessageTimeoutA(combo, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &count);
    return static_cast<int>(count);
}

std::string ComboItem(HWND combo, int index) {
    // Asked for in UTF-16: Wine hands another process's CB_GETLBTEXT over as UTF-16 even to the
    // ANSI call.
    wchar_t text[512] = {};
    DWORD_PTR length = 0;
    // A CB_ERR reply (no such entry), or a length of 512 or more that would fill the buffer, gives
    // empty text.
    if (!SendMessageTimeoutW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                             kSendTimeoutMs, &length) ||
        static_cast<LRESULT>(length) == CB_ERR || length >= 512)
        return {};
    char ansi[1024];
    // Converted with the ANSI code page; bytes is the number of bytes written, and 0 on failure.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), ansi, sizeof ansi, nullptr, nullptr);
    return std::string(ansi, bytes);
}

int ComboSelection(HWND combo) {
    DWORD_PTR selection = 0;
    SendMessageTimeoutA(combo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &selection);
    // The cast goes through LRESULT so that CB_ERR comes back as -1 rather than a large unsigned
    // value.
    return static_cast<int>(static_cast<LRESULT>(selection));
}

int SelectComboItem(HWND combo, int index) {
    // Starts as CB_ERR so that a failed send reports no selection.
    DWORD_PTR selection = static_cast<DWORD_PTR>(CB_ERR);
    SendMessageTimeoutA(combo, CB_SETCURSEL, index, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &selection);
    return static_cast<int>(static_cast<LRESULT>(selection));
}

void ChooseSystemCommand(HWND window, UINT commandId) {
    PostMessageA(window, WM_SYSCOMMAND, commandId, 0);
}

TreeSelection SelectedTreeItem(HWND tree) {
    RemoteMemory memory(tree, sizeof(TVITEMA) + MAX_PATH);
    const HTREEITEM item = TreeItemAt(tree, TVGN_CARET, nullptr);
    // The parent is asked for only when there is an item; a root item has no parent and gives
    // empty text.
    const HTREEITEM parent = item ? TreeItemAt(tree, TVGN_PARENT, item) : nullptr;
    return {TreeItemText(tree, memory, item), TreeItemText(tree, memory, parent)};
}

void SettleAccessTimes(const std::string& folder) {
    // "C:", "C:\\Program Files", "C:\\Program Files\\Recovery": each listed to its end.
    size_t end = 0;
    do {
        // Searching from one past the last backslash finds the next one. When none is left, npos
        // makes substr take the whole path, which is listed last and ends the loop.
        end = folder.find('\\', end + 1);
        WIN32_FIND_DATAA entry;
        FindHandle search(FindFirstFileA((folder.substr(0, end) + "\\*").c_str(), &entry));
        // The entries are read only for the effect of reading them, and are then dropped.
        if (search)
            while (FindNextFileA(search.Get(), &entry)) {
            }
    } while (end != std::string::npos);
}
