// Paths of things the build made, as the test program (running from the build tree) sees them.
#pragma once

#include <string>

// The build tree's root: the nearest folder above the running test program that holds
// CMakeCache.txt. Empty when there is none.
std::string BuildRoot();

// BuildRoot() + "\\" + relative, with forward slashes turned into backslashes.
std::string BuildPath(const std::string& relative);
