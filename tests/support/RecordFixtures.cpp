/*
 * Reads, writes and deletes registry values for tests, and puts back a key a test changed.
 * RegistrySnapshot's constructor notes whether the key existed and copies each listed string
 * value. Its destructor deletes the key if it had been missing; otherwise it writes back each
 * value that was present and deletes each one that was not. RecordSnapshot does this for the
 * installation record's key and three of its values, and the free functions work on that same key.
 */
#include "RecordFixtures.h"

#include <shlwapi.h>

#include "Handles.h"
#include "InstallationRecord.h"
#include "RegistryStore.h"

namespace {

bool ReadValue(HKEY key, const std::string& name, std::string& data) {
    char buffer[1024] = {};
    // One byte is held back from the query, so the zeroed buffer keeps a terminator even when the
    // string fills the rest; a longer value fails the query and reads as absent.
    DWORD size = sizeof buffer - 1;
    if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return false;
    data.assign(buffer);
    return true;
}

}  // namespace

RegistrySnapshot::RegistrySnapshot(HKEY root, std::string key, std::vector<std::string> values)
    : root_(root), key_(std::move(key)) {
    HKEY opened = nullptr;
    keyExisted_ = RegOpenKeyExA(root_, key_.c_str(), 0, KEY_READ, &opened) == ERROR_SUCCESS;
    RegKey owner(opened);
    for (const std::string& name : values) {
        Value value{name, false, {}};
        // When the key was missing, every value stays not present, and the destructor takes its
        // delete-key branch alone.
        if (keyExisted_) value.present = ReadValue(opened, name, value.data);
        values_.push_back(value);
    }
}

RegistrySnapshot::~RegistrySnapshot() {
    if (!keyExisted_) {
        RegDeleteKeyA(root_, key_.c_str());
        return;
    }
    for (const Value& value : values_) {
        if (value.present) {
            RegistryStore::WriteString(root_, key_, value.name, value.data);
            continue;
        }
        DeleteRegistryValue(root_, key_, value.name);
    }
}

RecordSnapshot::RecordSnapshot()
    : RegistrySnapshot(InstallationRecord::kRoot, InstallationRecord::kKey,
                       {InstallationRecord::kFilePath, InstallationRecord::kLanguage, InstallationRecord::kLngFile}) {}

void SetRecordValue(const char* name, const std::string& value) {
    RegistryStore::WriteString(InstallationRecord::kRoot, InstallationRecord::kKey, name, value);
}

void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS) return;
    RegKey owner(opened);
    RegDeleteValueA(opened, name.c_str());
}

void DeleteRecordValue(const char* name) {
    DeleteRegistryValue(InstallationRecord::kRoot, InstallationRecord::kKey, name);
}

std::string RecordValue(const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(InstallationRecord::kRoot, InstallationRecord::kKey, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return "<absent>";
    const RegKey key(opened);
    std::string data;
    return ReadValue(opened, name, data) ? data : "<absent>";
}

void DeleteRecord() {
    SHDeleteKeyA(InstallationRecord::kRoot, InstallationRecord::kKey);
}
