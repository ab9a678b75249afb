#include "MessageCatalog.h"

#include "FilledPath.h"
#include "SetupEnd.h"
#include "SetupState.h"

namespace MessageCatalog {

namespace {

const char kLibraryName[] = "ParseMSGRW5.dll";
const char kUnableToParse[] = "Unable to Parse Text";

// The library's full path beside setup's own program file; empty if that path is unknown.
std::string LibraryPath() {
    const std::string path =
        FilledPath([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
    size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1) + kLibraryName;
}

}  // namespace

void Open(const std::string& recordLanguage, HWND owner) {
    const int count = recordLanguage == "French" ? 8 : 6;
    // By full path: a library of that name in the current folder or on the search path is never loaded.
    const std::string path = LibraryPath();
    setupState.messageLibrary =
        path.empty() ? nullptr : LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!setupState.messageLibrary)
        EndSetupWithError(owner, "Parsing dll file ParseMsg.dll not Found, Unable to continue Further");

    setupState.messageEntry =
        reinterpret_cast<GetMsgEntry>(reinterpret_cast<void*>(GetProcAddress(setupState.messageLibrary, "GetMSG")));
    if (!setupState.messageEntry) EndSetupWithError(owner, "Unable to Locate Module");

    for (setupState.messageBase = 0; setupState.messageBase < count; ++setupState.messageBase)
        if (!Fetch(setupState.messageBase)) EndSetupWithError(owner, kUnableToParse);
}

bool Fetch(int number) {
    return setupState.messageEntry(number, setupState.messageText) != 0;
}

const char* FetchOrEnd(int offset, HWND owner) {
    if (!Fetch(setupState.messageBase + offset)) EndSetupWithError(owner, kUnableToParse);
    return setupState.messageText;
}

}  // namespace MessageCatalog
