// Tests that create or delete files run only in a sandboxed Wine prefix: no drive Z: (the whole
// Unix file system) and no user folder that is a link out of the prefix (to the Unix home).
#pragma once

#include <string>

// Empty when the prefix is sandboxed; otherwise what is wrong with it.
std::string SandboxProblem();

// For the start of a test that deletes things: fails the test (fatally) outside a sandbox.
#define REQUIRE_SANDBOXED_PREFIX()                                         \
    do {                                                                   \
        const std::string problem_ = SandboxProblem();                    \
        ASSERT_TRUE(problem_.empty()) << "refusing to run: " << problem_; \
    } while (0)
