// RegistryStore against Wine's real registry, on a disposable key under HKEY_CLASSES_ROOT.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlwapi.h>

#include <string>

#include "RegistryStore.h"

namespace {

const char kTestKey[] = "MendaraTest.RegistryStore";

class RegistryStoreTest : public testing::Test {
protected:
    // Deleting in both SetUp and TearDown means each test starts without the key even if an
    // earlier run stopped halfway.
    void SetUp() override { SHDeleteKeyA(HKEY_CLASSES_ROOT, kTestKey); }
    void TearDown() override { SHDeleteKeyA(HKEY_CLASSES_ROOT, kTestKey); }

    // Writes raw bytes, bypassing the store, so odd values can be set up.
    static void SetRaw(const char* name, const void* data, DWORD size, DWORD type = REG_SZ) {
        HKEY key = nullptr;
        // RegCreateKeyA opens the key when it already exists, so SetRaw can be called once per
        // value.
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CLASSES_ROOT, kTestKey, &key));
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size));
        RegCloseKey(key);
    }
};

TEST_F(RegistryStoreTest, ReadsWhatTheRegistryHolds) {
    const std::string of259(259, 'x');
    const std::string of260(260, 'y');
    // Sizes are in bytes: "Plain" is 16 characters plus the zero, "Of259" 259 plus the zero,
    // "NoTerminator" has no zero and "Binary" has a zero in the middle.
    SetRaw("Empty", "", 0);
    SetRaw("Plain", "C:\\Program Files", 17);
    SetRaw("Of259", of259.c_str(), 260);
    SetRaw("Of260", of260.c_str(), 261);
    SetRaw("NoTerminator", "abc", 3);
    SetRaw("Binary", "ab\0cd", 5, REG_BINARY);

    // before is the text held when ReadString is called, which shows which outcomes overwrite the
    // text and which leave it alone.
    struct Case {
        const char* key;
        const char* value;
        std::string before;
        std::string expected;
    } const cases[] = {
        {"MendaraTest.NoSuchKey", "FilePath", "kept", "kept"},  // a missing key leaves the text alone
        {kTestKey, "NoSuchValue", "was here", ""},
        {kTestKey, "Empty", "was here", ""},
        {kTestKey, "Plain", "", "C:\\Program Files"},
        {kTestKey, "Of259", "", of259},                          // 259 characters and the zero: whole
        {kTestKey, "Of260", "was here", ""},                      // 261 bytes do not fit the buffer
        {kTestKey, "NoTerminator", "", "abc"},
        {kTestKey, "Binary", "", "ab"},                           // the type is not looked at
    };
    // A missing key keeps the old text, while a missing value, an empty value or an oversized one
    // replaces it with the empty text; "Binary" reads as "ab" because the text stops at the first
    // zero byte.
    for (const Case& c : cases) {
        std::string text = c.before;
        RegistryStore::ReadString(HKEY_CLASSES_ROOT, c.key, c.value, text);
        EXPECT_EQ(c.expected, text) << c.key << " \\ " << c.value << ", text before: \"" << c.before << "\"";
    }
}

TEST_F(RegistryStoreTest, WriteCreatesMissingKeysAndReadsBack) {
    const std::string deep = std::string(kTestKey) + "\\Level1\\Level2";
    // The key lies two levels below kTestKey, and none of the three levels exists after SetUp.
    RegistryStore::WriteString(HKEY_CLASSES_ROOT, deep, "FilePath", "C:\\Program Files\\Mendara for RAID 5 ( Demo )");

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyA(HKEY_CLASSES_ROOT, deep.c_str(), &key)) << "intermediate keys not created";
    // 300 bytes hold the expected path with room to spare, so the query does not fail for size.
    char data[300] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "FilePath", nullptr, &type, reinterpret_cast<BYTE*>(data), &size));
    RegCloseKey(key);
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    EXPECT_STREQ("C:\\Program Files\\Mendara for RAID 5 ( Demo )", data);
    EXPECT_EQ(sizeof "C:\\Program Files\\Mendara for RAID 5 ( Demo )", size) << "the terminator is part of the value";

    // Writing the empty text keeps the value in place, and reading it must replace the earlier
    // text rather than leave it.
    RegistryStore::WriteString(HKEY_CLASSES_ROOT, deep, "FilePath", "");
    std::string text = "not emptied";
    RegistryStore::ReadString(HKEY_CLASSES_ROOT, deep, "FilePath", text);
    EXPECT_EQ("", text) << "an emptied value reads as the empty text";
}

}  // namespace
