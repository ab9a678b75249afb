// What setup.exe carries besides its code: its pictures in their sizes, its string and its
// dialogs. (Its manifest and version: tests/programs.)
#include <gtest/gtest.h>

#include <string>

#include "BuildTree.h"
#include "Handles.h"
#include "ResourceIds.h"

namespace {

// Loads setup.exe as a data file, so its resources can be read without any of its code running.
class SetupResources : public testing::Test {
protected:
    void SetUp() override {
        module.Reset(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module) << "cannot read " << path;
    }

    // A resource's bytes; empty when there is none.
    std::string Resource(const char* type, int id) { return ResourceBytes(module.Get(), type, id); }

    const std::string path = BuildPath("setup/setup.exe");
    LibraryHandle module;
};

#pragma pack(push, 2)
// The 14-byte layout of an entry in an icon group resource. Packing to 2 puts the WORD id directly
// after the DWORD size, as the resource format stores it.
struct IconDirectoryEntry {
    BYTE width, height, colorCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(SetupResources, IconsAndTheSplashPictureHaveTheirSizesAndColours) {
    struct Icon {
        int id;
        int images;
    } const icons[] = {{IDI_APPLICATION_ICON, 2}, {IDI_NEXT_ARROW, 1}};
    for (const Icon& icon : icons) {
        const std::string group = Resource(MAKEINTRESOURCEA(14), icon.id);  // RT_GROUP_ICON
        ASSERT_GE(group.size(), 6u) << "no icon " << icon.id;
        // An icon group starts with three WORDs (reserved, type, count), so the image count is at
        // offset 4 and the entries start at offset 6.
        const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
        EXPECT_EQ(icon.images, count) << "icon " << icon.id;
        // Only the first image's size and colour depth are checked.
        const auto* first = reinterpret_cast<const IconDirectoryEntry*>(group.data() + 6);
        EXPECT_EQ(32, first->width) << "icon " << icon.id;
        EXPECT_EQ(32, first->height) << "icon " << icon.id;
        EXPECT_EQ(8, first->bitCount) << "icon " << icon.id << " is not in 256 colours";
    }
    const std::string splash = Resource(MAKEINTRESOURCEA(2), IDB_SPLASH);  // RT_BITMAP
    ASSERT_GE(splash.size(), sizeof(BITMAPINFOHEADER)) << "no splash picture";
    // A bitmap resource begins directly with its BITMAPINFOHEADER, with no file header in front.
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(splash.data());
    EXPECT_EQ(305, header->biWidth);
    EXPECT_EQ(255, header->biHeight);
    EXPECT_EQ(24, header->biBitCount);

    char browse[32] = {};
    // LoadStringA cuts the text to fit the 32-char buffer; if the string is missing, the zeroed
    // buffer stays empty and the comparison fails.
    LoadStringA(module.Get(), IDS_BROWSE, browse, sizeof browse);
    EXPECT_STREQ("Browse", browse);
    for (int dialog : {IDD_SPLASH, IDD_LANGUAGE, IDD_INSTALL_FOLDER})
        EXPECT_FALSE(Resource(MAKEINTRESOURCEA(5), dialog).empty()) << "no dialog " << dialog;  // RT_DIALOG
}

}  // namespace
