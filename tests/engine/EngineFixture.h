// What the engine's tests share: scratch folders, files, the installation record, the places
// setup writes outside the installation folder, shortcuts read back, and the test host.
#pragma once

#include <string>
#include <vector>

#include "FileFixtures.h"
#include "RecordFixtures.h"

// What a distribution file holds in the tests' fixtures, so that a copy can be recognised.
std::string FixtureContent(const std::string& entry);
// Writes every manifest entry into the folder, except those listed.
void WriteDistribution(const std::string& folder, const std::vector<std::string>& leaveOut = {});

std::string WindowsFolder();
std::string SystemFolder();

// Everything an installation or the finishing stage may leave outside the installation folder:
// the copies in the Windows and System folders, the shortcuts on the desktops and in the Start
// menu, the all-users desktop made by a test. Removed when the fixture is made and destroyed.
class SetupLeftovers {
public:
    SetupLeftovers() { Remove(); }
    ~SetupLeftovers() { Remove(); }
    SetupLeftovers(const SetupLeftovers&) = delete;
    SetupLeftovers& operator=(const SetupLeftovers&) = delete;
    static void Remove();
    // Creates "<drive>:\Documents and Settings\All Users\Desktop" (removed by Remove()).
    static std::string MakeAllUsersDesktop();
};

struct ShellLink {
    bool loaded = false;
    std::string target;
    std::string workingFolder;
    std::string description;
};
// A shortcut file read back through the shell link object.
ShellLink ReadShellLink(const std::string& path);

// A copy of the test host in `folder`, with the given library beside it as ParseMSGRW5.dll
// (none when library is empty). Returns the host's path.
std::string PlaceHost(const std::string& folder, const std::string& library);
// Test libraries of the build: "answers_all_messages", "fails_message_5", ...
std::string TestLibrary(const std::string& name);
