// The twelve editions of the product family that uninstall knows: the text of each in the
// selection list, the registry record by which an installation of it is found, and the shortcuts
// its installer made. The order is the order of probing, listing and removal, and an edition's
// position is its number.
#pragma once

#include <windows.h>

enum class ProductEdition : int {
    OrgFAT = 0,
    DemoFAT = 1,
    OrgNTFS = 2,
    DemoNTFS = 3,
    Novell = 4,
    DemoNovell = 5,
    Linux = 6,
    DemoLinux = 7,
    Macintosh = 8,
    DemoMacintosh = 9,
    CD = 10,
    RWD5 = 11,
    All = 12  // the list entry "All": every edition that was found; it has no row
};

struct EditionRow {
    ProductEdition edition;
    const char* listText;
    const char* recordKey;      // a key directly under HKEY_CLASSES_ROOT
    const char* locationValue;  // the string value holding the installation folder
    // Names that begin with a backslash, appended to the Desktop and Programs shell folders;
    // an edition has one or two of each (the second is null when absent).
    const char* desktopShortcuts[2];
    const char* startMenuShortcuts[2];
};

namespace EditionCatalog {

inline constexpr int kEditionCount = 12;
inline const HKEY kRecordRoot = HKEY_CLASSES_ROOT;

// The rows in catalogue order.
extern const EditionRow kRows[kEditionCount];

// True for the editions 0 to 11, which have a row.
bool HasRow(ProductEdition edition);
const EditionRow& Row(ProductEdition edition);

inline constexpr char kAllText[] = "All";

// The uninstaller's own Start-menu entries, relative to the Programs folder.
inline constexpr char kGroupFolder[] = "\\Mendara";
inline constexpr char kUninstallShortcut[] = "\\Mendara\\Uninstall Raid5.lnk";
inline constexpr char kGroupUninstallShortcut[] = "\\Mendara\\Uninstall.lnk";

}  // namespace EditionCatalog
