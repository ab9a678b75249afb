// What both programs carry besides their code: the application manifest that asks for
// administrator rights in a form that the loaders of Windows XP and Server 2003 accept, and the
// version resource.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "BuildTree.h"
#include "Handles.h"

namespace {

// The path of each program and the exact texts its resources must carry: identity for the
// manifest, the others for the version strings.
struct Program {
    const char* file;  // in the build tree
    const char* identity;
    const char* product;
    const char* description;
    const char* fileName;
} const kPrograms[] = {
    {"setup/setup.exe", "Mendara.setup", "Mendara for RAID 5 ( Demo )", "Setup of Mendara for RAID 5 ( Demo )",
     "setup.exe"},
    {"uninstall/UninstallMNRaid5.exe", "Mendara.UninstallMNRaid5", "Mendara", "Uninstall of Mendara products",
     "UninstallMNRaid5.exe"},
};

std::string Manifest(const std::string& path) {
    // Loading as a data file maps the resources without running the program; a file that cannot be
    // loaded gives the empty text, reported as a missing manifest.
    LibraryHandle module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return module ? ResourceBytes(module.Get(), MAKEINTRESOURCEA(24), 1) : std::string();
}

TEST(ProgramResources, TheManifestAsksForAdministratorRightsInAFormOlderLoadersAccept) {
    for (const Program& program : kPrograms) {
        const std::string manifest = Manifest(BuildPath(program.file));
        ASSERT_FALSE(manifest.empty()) << program.file << ": no application manifest";
        // present says whether the text must appear or must be absent; each one is found by plain
        // substring search, so spacing and quoting in the manifest must match exactly.
        struct Part {
            std::string text;
            bool present;
            const char* why;
        } const parts[] = {
            {std::string("<assemblyIdentity type=\"win32\" name=\"") + program.identity + "\"", true, "an identity"},
            {"<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v2\">", true, "the rights request in the namespace XP knows"},
            {"level=\"requireAdministrator\"", true, "administrator rights"},
            {"asm.v3", false, "the namespace that XP SP2 and Server 2003 cannot read"},
            {"{e2011457-1546-43c5-a5fe-008deee3d3f0}", true, "Vista"},
            {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", true, "Windows 7"},
            {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", true, "Windows 10"},
        };
        for (const Part& part : parts)
            EXPECT_EQ(part.present, manifest.find(part.text) != std::string::npos)
                << program.file << ", " << part.why << ": " << part.text << (part.present ? " missing" : " present");
    }
}

TEST(ProgramResources, TheVersionResourceNamesTheProductAndTheProgram) {
    for (const Program& program : kPrograms) {
        const std::string path = BuildPath(program.file);
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
        ASSERT_GT(size, 0u) << program.file << ": no version resource";
        // GetFileVersionInfoSizeA reports the size needed, and the whole version block is copied
        // into this string.
        std::string info(size, '\0');
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, &info[0])) << program.file;
        // Returns the empty text when the string is missing, so a mismatch shows in the
        // expectation instead of reading through a null pointer.
        auto text = [&](const char* name) {
            char* value = nullptr;
            UINT length = 0;
            const std::string query = std::string("\\StringFileInfo\\040904E4\\") + name;
            if (!VerQueryValueA(&info[0], query.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
                return std::string();
            return std::string(value);
        };
        EXPECT_EQ(program.product, text("ProductName")) << program.file;
        EXPECT_EQ(program.description, text("FileDescription")) << program.file;
        EXPECT_EQ("1.0.0.0", text("FileVersion")) << program.file;
        EXPECT_EQ(program.fileName, text("OriginalFilename")) << program.file;
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The root query "\\" yields the fixed binary part of the version resource.
        ASSERT_TRUE(VerQueryValueA(&info[0], "\\", reinterpret_cast<void**>(&fixed), &length)) << program.file;
        EXPECT_EQ(MAKELONG(0, 1), fixed->dwFileVersionMS) << program.file;
        EXPECT_EQ(0u, fixed->dwFileVersionLS) << program.file;
    }
}

}  // namespace
