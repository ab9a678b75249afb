/*
 * Starts flow_host.exe from the build tree with a mode's arguments followed by the quoted result
 * file path, then reads that file's name=value lines back. Every HostRun uses the same file in the
 * temp folder, and both construction and destruction delete it, so no earlier run's values are
 * read.
 */
#include "HostRun.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "BuildTree.h"

HostRun::HostRun() : resultFile_(TempFolderPath() + "\\flow-host-result.txt") {
    DeleteFileA(resultFile_.c_str());
}

HostRun::~HostRun() {
    program_.Kill();
    DeleteFileA(resultFile_.c_str());
}

bool HostRun::Start(const std::string& arguments, const std::string& currentFolder) {
    return program_.Start(BuildPath("tests/flow/flow_host.exe"), currentFolder,
                          arguments + " \"" + resultFile_ + "\"");
}

bool HostRun::ResultWritten() const {
    return FileExists(resultFile_);
}

std::string HostRun::Value(const std::string& name) const {
    const auto values = Result();
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

// Each line is split at its first equals sign. Lines without one are skipped, and a repeated name
// keeps its last value.
std::map<std::string, std::string> HostRun::Result() const {
    std::map<std::string, std::string> values;
    std::ifstream in(resultFile_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

