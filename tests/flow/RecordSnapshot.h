// Registry values that a test changes, put back as they were when the test ends.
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

// Test helpers on the record: set a value (creating the key), delete a value, delete the key.
void SetRecordValue(const char* name, const std::string& value);
void DeleteRecordValue(const char* name);
void DeleteRecord();
