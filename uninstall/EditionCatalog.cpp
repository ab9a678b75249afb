/*
 * Holds the catalogue rows in edition-number order, so that an edition's number is also its row's
 * index, and answers both "does this edition have a row" and "which row is it". Callers must ask
 * HasRow before Row, because Row indexes the array directly with the number and has no row to give
 * for All (12) or any number outside 0 to 11.
 */
#include "EditionCatalog.h"

namespace EditionCatalog {

// Each row's position must equal its edition's number, since Row uses that number as the index.
// The CD row is the one whose location value is "Path" rather than "FilePath", and the RAID 5 row
// is the one with a second shortcut in each list. A null second shortcut is skipped by the
// removal.
const EditionRow kRows[kEditionCount] = {
    {ProductEdition::OrgFAT, "Mendara for FAT", "MendaraOrgFAT", "FilePath",
     {"\\Mendara FAT.lnk", nullptr}, {"\\Mendara\\Mendara FAT.lnk", nullptr}},
    {ProductEdition::DemoFAT, "Mendara for FAT (Demo)", "MendaraDemoFAT", "FilePath",
     {"\\MendaraFAT.lnk", nullptr}, {"\\Mendara\\MendaraFAT.lnk", nullptr}},
    {ProductEdition::OrgNTFS, "Mendara for FAT / NTFS", "MendaraOrgNTFS", "FilePath",
     {"\\Mendara NTFS.lnk", nullptr}, {"\\Mendara\\Mendara NTFS.lnk", nullptr}},
    {ProductEdition::DemoNTFS, "Mendara for FAT / NTFS (Demo)", "MendaraDemoNTFS", "FilePath",
     {"\\MendaraNTFS.lnk", nullptr}, {"\\Mendara\\MendaraNTFS.lnk", nullptr}},
    {ProductEdition::Novell, "Mendara for Novell", "MendaraNovell", "FilePath",
     {"\\Mendara Novell.lnk", nullptr}, {"\\Mendara\\Mendara Novell.lnk", nullptr}},
    {ProductEdition::DemoNovell, "Mendara for Novell (Demo)", "MendaraDemoNovell", "FilePath",
     {"\\Mendara Novell (Demo).lnk", nullptr}, {"\\Mendara\\Mendara Novell (Demo).lnk", nullptr}},
    {ProductEdition::Linux, "Mendara for Linux", "MendaraLinux", "FilePath",
     {"\\Mendara Linux.lnk", nullptr}, {"\\Mendara\\Mendara Linux.lnk", nullptr}},
    {ProductEdition::DemoLinux, "Mendara for Linux (Demo)", "MendaraDemoLinux", "FilePath",
     {"\\Mendara Linux (Demo).lnk", nullptr}, {"\\Mendara\\Mendara Linux (Demo).lnk", nullptr}},
    {ProductEdition::Macintosh, "Mendara for Macintosh", "MendaraMacintosh", "FilePath",
     {"\\Mendara Macintosh.lnk", nullptr}, {"\\Mendara\\Mendara Macintosh.lnk", nullptr}},
    {ProductEdition::DemoMacintosh, "Mendara for Macintosh (Demo)", "MendaraDemoMacintosh", "FilePath",
     {"\\Mendara Macintosh (Demo).lnk", nullptr}, {"\\Mendara\\Mendara Macintosh (Demo).lnk", nullptr}},
    {ProductEdition::CD, "Mendara for CD", "MNCDPath", "Path",
     {"\\Mendara for CD.lnk", nullptr}, {"\\Mendara\\Mendara for CD.lnk", nullptr}},
    {ProductEdition::RWD5, "Mendara for RAID 5 ( Demo )", "MendaraRWD5", "FilePath",
     {"\\Mendara RAID5.lnk", "\\Mendara RAID5 De-Stripper.lnk"},
     {"\\Mendara\\Mendara RAID5.lnk", "\\Mendara\\Mendara RAID5 De-Stripper.lnk"}},
};

bool HasRow(ProductEdition edition) {
    // All is 12, which equals kEditionCount, so it is refused here. Any negative number produced
    // by a cast from int is refused too.
    const int number = static_cast<int>(edition);
    return number >= 0 && number < kEditionCount;
}

const EditionRow& Row(ProductEdition edition) {
    return kRows[static_cast<int>(edition)];
}

}  // namespace EditionCatalog
