// The path of a language picture below "Images" on the drive that setup runs from.
#pragma once

#include <string>

// kind "Splash" names the splash picture, any other kind the common-screen picture; the language
// is the installation record's "Language". result (at least MAX_PATH bytes) gets the current
// folder's first character (its drive letter) followed by the picture's path; for a language
// without pictures it keeps the current folder as it is. Without a recorded language, setup ends
// with "Unable to determine Language Key".
void LanguageBitmapPath(std::string kind, char* result);
