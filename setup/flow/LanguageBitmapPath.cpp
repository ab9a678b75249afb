#include "LanguageBitmapPath.h"

#include <windows.h>
#include <string.h>

#include "InstallationRecord.h"
#include "RegistryStore.h"
#include "SetupEnd.h"

namespace {

// The picture file after the drive letter, or null for a language without pictures.
const char* PictureFile(const std::string& kind, const std::string& language) {
    const bool splash = kind == "Splash";
    if (language == "English") return splash ? ":\\Images\\FlashScreenEnglish.bmp" : ":\\Images\\SetupCommonScreenEnglish.bmp";
    if (language == "Dutch") return splash ? ":\\Images\\FlashScreenDutch.bmp" : ":\\Images\\SetupCommonScreenDutch.bmp";
    if (language == "French") return splash ? ":\\Images\\FlashScreenFrench.bmp" : ":\\Images\\SetupCommonScreenFrench.bmp";
    return nullptr;
}

}  // namespace

void LanguageBitmapPath(std::string kind, char* result) {
    std::string language;
    RegistryStore::ReadString(InstallationRecord::kRoot, InstallationRecord::kKey, InstallationRecord::kLanguage,
                              language);
    if (language.empty()) EndSetupWithError(nullptr, "Unable to determine Language Key");

    // A current folder that does not fit leaves the buffer empty instead of undefined.
    DWORD length = GetCurrentDirectoryA(MAX_PATH, result);
    if (length == 0 || length >= MAX_PATH) result[0] = '\0';

    if (const char* file = PictureFile(kind, language)) {
        if (result[0] == '\0') return;
        strcpy(result + 1, file);
    }
}
