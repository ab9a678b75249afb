// What the benchmark programs share: a clock, a median, and a timed command line.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Seconds between two QueryPerformanceCounter readings.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to);

double Median(std::vector<double> values);

// Runs "<ComSpec> /c <command>" without a window and waits for it; its seconds, or -1 when it
// could not start.
double TimeCommand(const std::string& command);
