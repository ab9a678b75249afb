/*
 * Timing helpers for the benchmarks: performance-counter seconds, a median, and a command run
 * through the command interpreter and timed from before its start to its exit.
 */
#include "BenchTiming.h"

#include <algorithm>

#include "Handles.h"

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Values must not be empty; for an even count this takes the upper middle value, so 4 values
    // give index 2.
    return values[values.size() / 2];
}

double TimeCommand(const std::string& command) {
    char comspec[MAX_PATH];
    if (!GetEnvironmentVariableA("ComSpec", comspec, MAX_PATH)) return -1;
    std::string line = "\"" + std::string(comspec) + "\" /c " + command;
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    LARGE_INTEGER start, end;
    // The clock starts before the process is created, so the time includes starting the
    // interpreter.
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &info))
        return -1;
    UniqueHandle process(info.hProcess);
    UniqueHandle thread(info.hThread);
    WaitForSingleObject(process.Get(), INFINITE);
    QueryPerformanceCounter(&end);
    return Seconds(start, end);
}
