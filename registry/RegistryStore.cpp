/*
 * Reads and writes string values by key path. ReadString leaves the result untouched when the key
 * cannot be opened, but clears it when the value cannot be read. WriteString creates the key if
 * needed and ignores failures.
 */
#include "RegistryStore.h"

#include "Handles.h"

namespace RegistryStore {

void ReadString(HKEY root, std::string keyPath, const std::string& valueName, std::string& result) {
    HKEY opened = nullptr;
    if (RegOpenKeyA(root, keyPath.c_str(), &opened) != ERROR_SUCCESS) return;
    RegKey key(opened);

    // A value of more than 260 bytes makes the query fail, so the result comes back empty.
    char buffer[260];
    buffer[0] = '\0';
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                         &size) != ERROR_SUCCESS) {
        result.clear();
        return;
    }
    // The text ends at the first zero byte, or with the last byte returned when there is none.
    DWORD length = 0;
    while (length < size && buffer[length] != '\0') ++length;
    // The value type is not checked, so a value that is not a string is still read as text up to
    // its first zero byte.
    result.assign(buffer, length);
}

void WriteString(HKEY root, std::string keyPath, std::string valueName, std::string value) {
    HKEY created = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExA(root, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &created, &disposition) != ERROR_SUCCESS)
        return;
    RegKey key(created);
    // The size counts the terminating zero, so "abc" is stored as 4 bytes.
    RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

}  // namespace RegistryStore
