// The installation record and other registry values in the tests: snapshots that put back what a
// test changed, and the record's values set, read and deleted.
#pragma once

#include <windows.h>
#include <string>
#include <vector>

class RegistrySnapshot {
public:
    // Remembers the key's existence and the listed string values.
    RegistrySnapshot(HKEY root, std::string key, std::vector<std::string> values);
    ~RegistrySnapshot();
    RegistrySnapshot(const RegistrySnapshot&) = delete;
    RegistrySnapshot& operator=(const RegistrySnapshot&) = delete;

private:
    struct Value {
        std::string name;
        bool present;
        std::string data;
    };
    HKEY root_;
    std::string key_;
    bool keyExisted_;
    std::vector<Value> values_;
};

// The installation record of the RAID 5 edition.
class RecordSnapshot : public RegistrySnapshot {
public:
    RecordSnapshot();
};

void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name);

// Test helpers on the record: set a value (creating the key), read one ("<absent>" when the key or
// the value is missing), delete a value, delete the key.
void SetRecordValue(const char* name, const std::string& value);
std::string RecordValue(const char* name);
void DeleteRecordValue(const char* name);
void DeleteRecord();
