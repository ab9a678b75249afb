// The catalogue of editions, read back row by row against the names the installers used.
#include <gtest/gtest.h>

#include "EditionCatalog.h"

namespace {

// Null pointers become "(none)", so EXPECT_EQ compares texts rather than raw pointers and prints
// both sides when they differ.
std::string Text(const char* text) {
    return text ? text : "(none)";
}

// Each of the twelve expected rows is checked against EditionCatalog::kRows at the same index. The
// checks cover its enum number, that HasRow and Row find that very row, and its list text, record
// key, location value and both shortcut slots.
TEST(EditionCatalog, HoldsTheTwelveEditionsInOrder) {
    struct Expected {
        ProductEdition edition;
        const char* listText;
        const char* key;
        // Every row uses FilePath except the CD edition, whose record key and value are MNCDPath
        // and Path.
        const char* value;
        // Each edition has two slots. A row given only one shortcut leaves the second null, which
        // shows as "(none)", so a catalogue row with an extra second shortcut fails.
        const char* desktop[2];
        const char* startMenu[2];
    } const expected[] = {
        {ProductEdition::OrgFAT, "Mendara for FAT", "MendaraOrgFAT", "FilePath",
         {"\\Mendara FAT.lnk"}, {"\\Mendara\\Mendara FAT.lnk"}},
        {ProductEdition::DemoFAT, "Mendara for FAT (Demo)", "MendaraDemoFAT", "FilePath",
         {"\\MendaraFAT.lnk"}, {"\\Mendara\\MendaraFAT.lnk"}},
        {ProductEdition::OrgNTFS, "Mendara for FAT / NTFS", "MendaraOrgNTFS", "FilePath",
         {"\\Mendara NTFS.lnk"}, {"\\Mendara\\Mendara NTFS.lnk"}},
        {ProductEdition::DemoNTFS, "Mendara for FAT / NTFS (Demo)", "MendaraDemoNTFS", "FilePath",
         {"\\MendaraNTFS.lnk"}, {"\\Mendara\\MendaraNTFS.lnk"}},
        {ProductEdition::Novell, "Mendara for Novell", "MendaraNovell", "FilePath",
         {"\\Mendara Novell.lnk"}, {"\\Mendara\\Mendara Novell.lnk"}},
        {ProductEdition::DemoNovell, "Mendara for Novell (Demo)", "MendaraDemoNovell", "FilePath",
         {"\\Mendara Novell (Demo).lnk"}, {"\\Mendara\\Mendara Novell (Demo).lnk"}},
        {ProductEdition::Linux, "Mendara for Linux", "MendaraLinux", "FilePath",
         {"\\Mendara Linux.lnk"}, {"\\Mendara\\Mendara Linux.lnk"}},
        {ProductEdition::DemoLinux, "Mendara for Linux (Demo)", "MendaraDemoLinux", "FilePath",
         {"\\Mendara Linux (Demo).lnk"}, {"\\Mendara\\Mendara Linux (Demo).lnk"}},
        {ProductEdition::Macintosh, "Mendara for Macintosh", "MendaraMacintosh", "FilePath",
         {"\\Mendara Macintosh.lnk"}, {"\\Mendara\\Mendara Macintosh.lnk"}},
        {ProductEdition::DemoMacintosh, "Mendara for Macintosh (Demo)", "MendaraDemoMacintosh", "FilePath",
         {"\\Mendara Macintosh (Demo).lnk"}, {"\\Mendara\\Mendara Macintosh (Demo).lnk"}},
        {ProductEdition::CD, "Mendara for CD", "MNCDPath", "Path",
         {"\\Mendara for CD.lnk"}, {"\\Mendara\\Mendara for CD.lnk"}},
        {ProductEdition::RWD5, "Mendara for RAID 5 ( Demo )", "MendaraRWD5", "FilePath",
         {"\\Mendara RAID5.lnk", "\\Mendara RAID5 De-Stripper.lnk"},
         {"\\Mendara\\Mendara RAID5.lnk", "\\Mendara\\Mendara RAID5 De-Stripper.lnk"}},
    };
    // This is asserted first because the loop indexes both expected and kRows by this count; any
    // other count would run past the twelve rows of expected.
    ASSERT_EQ(12, EditionCatalog::kEditionCount);
    for (int i = 0; i < EditionCatalog::kEditionCount; ++i) {
        const Expected& e = expected[i];
        const EditionRow& row = EditionCatalog::kRows[i];
        EXPECT_EQ(i, static_cast<int>(e.edition)) << "number of " << e.listText;
        EXPECT_TRUE(EditionCatalog::HasRow(e.edition)) << e.listText;
        // Compares addresses, so Row must return a reference into kRows itself, not a copy of the
        // row.
        EXPECT_EQ(&row, &EditionCatalog::Row(e.edition)) << "Row(" << i << ") is not row " << i;
        EXPECT_EQ(e.edition, row.edition) << "row " << i;
        EXPECT_EQ(Text(e.listText), Text(row.listText)) << "list text of row " << i;
        EXPECT_EQ(Text(e.key), Text(row.recordKey)) << "record key of row " << i;
        EXPECT_EQ(Text(e.value), Text(row.locationValue)) << "location value of row " << i;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Text(e.desktop[k]), Text(row.desktopShortcuts[k])) << "desktop shortcut " << k << " of row " << i;
            EXPECT_EQ(Text(e.startMenu[k]), Text(row.startMenuShortcuts[k])) << "Start-menu shortcut " << k << " of row " << i;
        }
    }
    // All comes right after the last edition, as number 12, and has no row of its own, so it is a
    // choice in the list rather than a catalogue entry.
    EXPECT_EQ(12, static_cast<int>(ProductEdition::All));
    EXPECT_FALSE(EditionCatalog::HasRow(ProductEdition::All));
    EXPECT_STREQ("All", EditionCatalog::kAllText);
    EXPECT_STREQ("\\Mendara", EditionCatalog::kGroupFolder);
    EXPECT_STREQ("\\Mendara\\Uninstall Raid5.lnk", EditionCatalog::kUninstallShortcut);
    EXPECT_STREQ("\\Mendara\\Uninstall.lnk", EditionCatalog::kGroupUninstallShortcut);
}

}  // namespace
