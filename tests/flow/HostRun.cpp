#include "HostRun.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "BuildTree.h"

namespace {

std::string TempPath() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

}  // namespace

HostRun::HostRun() : resultFile_(TempPath() + "flow-host-result.txt") {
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

TempFolder::TempFolder(const std::string& name) : path_(TempPath() + name) {
    RemoveTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() {
    RemoveTree(path_);
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string child = path + "\\" + name;
            // Links are removed, never followed.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                RemoveTree(child);
            else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryA(child.c_str());
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}
