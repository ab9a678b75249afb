// Runs the flow test host (tests/flow/flow_host.exe, with the test message library beside it)
// and reads the result file it writes when the dialog under test returns.
#pragma once

#include <map>
#include <string>

#include "FileFixtures.h"
#include "ProgramDriver.h"

class HostRun {
public:
    HostRun();
    ~HostRun();

    // Starts the host with the mode's arguments before the result file.
    bool Start(const std::string& arguments, const std::string& currentFolder = {});
    ProgramRun& program() { return program_; }
    DWORD Id() const { return program_.Id(); }

    // True with the exit code when the host ended in time.
    bool WaitForExit(DWORD& exitCode) { return program_.WaitForExit(15000, exitCode); }
    bool ResultWritten() const;
    // One value of the result file; empty when it is not there.
    std::string Value(const std::string& name) const;

private:
    // The result file's values by name; empty when it was not written.
    std::map<std::string, std::string> Result() const;

    ProgramRun program_;
    std::string resultFile_;
};

