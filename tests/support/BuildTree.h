// Paths of things the build made, as the test program (running from the build tree) sees them,
// and what the programs it made carry.
#pragma once

#include <windows.h>

#include <string>

// The build tree's root: the nearest folder above the running test program that holds
// CMakeCache.txt. Empty when there is none.
std::string BuildRoot();

// BuildRoot() + "\\" + relative, with forward slashes turned into backslashes.
std::string BuildPath(const std::string& relative);

// The bytes of resource `id` of the type in a program loaded as data; empty when it has none.
std::string ResourceBytes(HMODULE module, const char* type, int id);
