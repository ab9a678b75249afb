// The demo language message library: GetMSG(number, buffer) gives setup its texts. Numbers count
// from an opening block of 6 messages, or of 8 when the installation record's "Language" is
// "French"; the texts are then French. Numbers that setup does not ask for are not answered.
#include <windows.h>
#include <string.h>

#include "Handles.h"
#include "InstallationRecord.h"

namespace {

// Texts after the opening block, by their offset from it.
struct Message {
    int offset;
    const char* english;
    const char* french;  // Windows-1252
};

const Message kMessages[] = {
    {2, "Installing Mendara for RAID 5 ( Demo )", "Installation de Mendara for RAID 5 ( Demo )"},
    {3, "Progress :", "Progression :"},
    {4, "Mendara for RAID 5 ( Demo ) is installed", "Mendara for RAID 5 ( Demo ) est install\xE9"},
    {5,
     "Mendara for RAID 5 ( Demo ) has been installed successfully. You can start it from the Start menu.",
     "Mendara for RAID 5 ( Demo ) a \xE9t\xE9 install\xE9 avec succ\xE8s. Vous pouvez le lancer depuis le menu "
     "D\xE9marrer."},
    {8,
     "Mendara for RAID 5 ( Demo ) is already installed in this folder. Click OK to replace the installed "
     "files, or Cancel to quit Setup.",
     "Mendara for RAID 5 ( Demo ) est d\xE9j\xE0 install\xE9 dans ce dossier. Cliquez sur OK pour remplacer "
     "les fichiers install\xE9s, ou sur Annuler pour quitter l'installation."},
    {9,
     "Some files could not be installed, so Mendara for RAID 5 ( Demo ) is not installed completely. Make "
     "sure that the setup files are complete and that you may write to the installation folder, then run "
     "Setup again.",
     "Certains fichiers n'ont pas pu \xEAtre install\xE9s : Mendara for RAID 5 ( Demo ) n'est pas install\xE9 "
     "enti\xE8rement. V\xE9rifiez que les fichiers d'installation sont complets et que vous pouvez \xE9"
     "crire dans le dossier d'installation, puis relancez l'installation."},
    {10, "Do you want shortcuts to Mendara for RAID 5 ( Demo ) on your desktop?",
     "Voulez-vous des raccourcis vers Mendara for RAID 5 ( Demo ) sur votre bureau ?"},
    {86, "Please wait while Setup copies the files of Mendara for RAID 5 ( Demo ).",
     "Veuillez patienter pendant la copie des fichiers de Mendara for RAID 5 ( Demo )."},
};

// The opening blocks, which setup fetches to test the library and does not show.
const char* const kEnglishOpening[] = {
    "Mendara", "Mendara for RAID 5 ( Demo )", "Setup", "English", "Message library 1.0", "Ready",
};
const char* const kFrenchOpening[] = {
    "Mendara", "Mendara for RAID 5 ( Demo )", "Installation", "Fran\xE7" "ais", "Biblioth\xE8que de messages 1.0",
    "Pr\xEAt", "Textes en fran\xE7" "ais", "Mendara France",
};

bool RecordSaysFrench() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(InstallationRecord::kRoot, InstallationRecord::kKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;
    const RegKey key(opened);
    char language[16] = {};
    DWORD size = sizeof language - 1;  // the last byte stays zero
    DWORD type = 0;
    const LONG read = RegQueryValueExA(key.Get(), InstallationRecord::kLanguage, nullptr, &type,
                                       reinterpret_cast<BYTE*>(language), &size);
    return read == ERROR_SUCCESS && type == REG_SZ && strcmp(language, "French") == 0;
}

const char* Text(int number) {
    const bool french = RecordSaysFrench();
    const int opening = french ? 8 : 6;
    if (number < 0) return nullptr;
    if (number < opening) return french ? kFrenchOpening[number] : kEnglishOpening[number];
    for (const Message& message : kMessages)
        if (message.offset == number - opening) return french ? message.french : message.english;
    return nullptr;
}

}  // namespace

// The buffer holds 256 bytes; the text is cut to 255 characters and always terminated.
extern "C" int __cdecl GetMSG(int number, char* buffer) {
    const char* text = buffer ? Text(number) : nullptr;
    if (!text) return 0;
    lstrcpynA(buffer, text, 256);
    return 1;
}
