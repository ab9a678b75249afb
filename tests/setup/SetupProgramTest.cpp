// What setup.exe carries besides its code: the manifest that asks for administrator rights in a
// form that Windows XP's loader accepts, the version resource, and its pictures in their sizes.
#include <gtest/gtest.h>

#include <string>

#include "BuildTree.h"
#include "Handles.h"
#include "ResourceIds.h"

namespace {

class SetupResources : public testing::Test {
protected:
    void SetUp() override {
        module.Reset(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module) << "cannot read " << path;
    }

    // A resource's bytes; empty when there is none.
    std::string Resource(const char* type, int id) {
        HRSRC found = FindResourceA(module.Get(), MAKEINTRESOURCEA(id), type);
        if (!found) return {};
        HGLOBAL loaded = LoadResource(module.Get(), found);
        const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        return data ? std::string(data, SizeofResource(module.Get(), found)) : std::string();
    }

    const std::string path = BuildPath("setup/setup.exe");
    LibraryHandle module;
};

TEST_F(SetupResources, TheManifestAsksForAdministratorRightsInAFormOlderLoadersAccept) {
    const std::string manifest = Resource(MAKEINTRESOURCEA(24), 1);
    ASSERT_FALSE(manifest.empty()) << "no application manifest";
    struct Part {
        const char* text;
        bool present;
        const char* why;
    } const parts[] = {
        {"<assemblyIdentity type=\"win32\" name=\"Mendara.setup\"", true, "an identity"},
        {"<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v2\">", true, "the rights request in the namespace XP knows"},
        {"level=\"requireAdministrator\"", true, "administrator rights"},
        {"asm.v3", false, "the namespace that XP SP2 and Server 2003 cannot read"},
        {"{e2011457-1546-43c5-a5fe-008deee3d3f0}", true, "Vista"},
        {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", true, "Windows 7"},
        {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", true, "Windows 10"},
    };
    for (const Part& part : parts)
        EXPECT_EQ(part.present, manifest.find(part.text) != std::string::npos)
            << part.why << ": " << part.text << (part.present ? " missing" : " present");
}

TEST_F(SetupResources, TheVersionResourceNamesTheProductAndTheProgram) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::string info(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, &info[0]));
    auto text = [&](const char* name) {
        char* value = nullptr;
        UINT length = 0;
        const std::string query = std::string("\\StringFileInfo\\040904E4\\") + name;
        if (!VerQueryValueA(&info[0], query.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return std::string();
        return std::string(value);
    };
    EXPECT_EQ("Mendara for RAID 5 ( Demo )", text("ProductName"));
    EXPECT_EQ("Setup of Mendara for RAID 5 ( Demo )", text("FileDescription"));
    EXPECT_EQ("1.0.0.0", text("FileVersion"));
    EXPECT_EQ("setup.exe", text("OriginalFilename"));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(&info[0], "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(MAKELONG(0, 1), fixed->dwFileVersionMS);
    EXPECT_EQ(0u, fixed->dwFileVersionLS);
}

#pragma pack(push, 2)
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
        const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
        EXPECT_EQ(icon.images, count) << "icon " << icon.id;
        const auto* first = reinterpret_cast<const IconDirectoryEntry*>(group.data() + 6);
        EXPECT_EQ(32, first->width) << "icon " << icon.id;
        EXPECT_EQ(32, first->height) << "icon " << icon.id;
        EXPECT_EQ(8, first->bitCount) << "icon " << icon.id << " is not in 256 colours";
    }
    const std::string splash = Resource(MAKEINTRESOURCEA(2), IDB_SPLASH);  // RT_BITMAP
    ASSERT_GE(splash.size(), sizeof(BITMAPINFOHEADER)) << "no splash picture";
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(splash.data());
    EXPECT_EQ(305, header->biWidth);
    EXPECT_EQ(255, header->biHeight);
    EXPECT_EQ(24, header->biBitCount);

    char browse[32] = {};
    LoadStringA(module.Get(), IDS_BROWSE, browse, sizeof browse);
    EXPECT_STREQ("Browse", browse);
    for (int dialog : {IDD_SPLASH, IDD_LANGUAGE, IDD_INSTALL_FOLDER})
        EXPECT_FALSE(Resource(MAKEINTRESOURCEA(5), dialog).empty()) << "no dialog " << dialog;  // RT_DIALOG
}

}  // namespace
