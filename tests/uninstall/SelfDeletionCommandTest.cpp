// The command that deletes the uninstaller's file after the uninstaller has ended.
#include <gtest/gtest.h>

#include "SelfRemoval.h"

namespace {

// Search resumes one character after each match, so overlapping occurrences are counted too.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The command must begin with "/c " for the interpreter and hold the quoted path twice: once to
// delete it and once to test for it. It needs a 30-try loop with a ping delay, and must exit once
// the file is gone.
TEST(SelfDeletionCommand, DeletesTheQuotedPathOnceItCanAndRetriesUntilThen) {
    const std::string path = "C:\\PROGRA~1\\MENDAR~1\\UNINST~1.EXE";
    const std::string command = SelfDeletionCommand(path, 260);
    EXPECT_EQ(0u, command.find("/c ")) << command;
    EXPECT_EQ(2u, Count(command, "\"" + path + "\"")) << "the path is deleted and tested, quoted: " << command;
    EXPECT_NE(std::string::npos, command.find("del /f \"" + path + "\"")) << command;
    EXPECT_NE(std::string::npos, command.find("for /l %i in (1,1,30) do")) << "no bounded retry: " << command;
    EXPECT_NE(std::string::npos, command.find("ping -n 2 127.0.0.1")) << "no delay between tries: " << command;
    EXPECT_NE(std::string::npos, command.find("else exit")) << "does not stop once the file is gone: " << command;
}

TEST(SelfDeletionCommand, IsNeverCutToFitItsBuffer) {
    struct Case {
        size_t pathLength;
        size_t capacity;
    } const cases[] = {{10, 260}, {60, 260}, {120, 260}, {200, 260}, {10, 40}};
    for (const Case& c : cases) {
        // The path has exactly pathLength characters: "C:\\" supplies three, the letters the rest.
        const std::string path = "C:\\" + std::string(c.pathLength - 3, 'A');
        // A capacity of 100000 gives the full command, the reference each smaller capacity is
        // judged against.
        const std::string whole = SelfDeletionCommand(path, 100000);
        ASSERT_FALSE(whole.empty()) << "path of " << c.pathLength;
        const std::string fitted = SelfDeletionCommand(path, c.capacity);
        // The capacity counts the terminator, so a command fits only when its size plus one is no
        // more than the capacity; otherwise the result is "", never a truncated command.
        if (whole.size() + 1 <= c.capacity)
            EXPECT_EQ(whole, fitted) << "path of " << c.pathLength << ", room for " << c.capacity;
        else
            EXPECT_EQ("", fitted) << "path of " << c.pathLength << ", room for " << c.capacity
                                  << ": a command that does not fit must not be started";
        // At the exact edge: the terminator needs its place too.
        EXPECT_EQ(whole, SelfDeletionCommand(path, whole.size() + 1)) << "path of " << c.pathLength;
        EXPECT_EQ("", SelfDeletionCommand(path, whole.size())) << "path of " << c.pathLength;
    }
}

// A "%" could be expanded as a variable or a loop variable such as %i, and a quote would end the
// quoting early; such paths and the empty path give "".
TEST(SelfDeletionCommand, RefusesPathsTheInterpreterWouldRewrite) {
    for (const char* path : {"C:\\%WINDIR%\\UNINST~1.EXE", "C:\\A%i\\UNINST~1.EXE", "C:\\A\"B\\UNINST~1.EXE", ""})
        EXPECT_EQ("", SelfDeletionCommand(path, 260)) << "path " << path;
}

}  // namespace
