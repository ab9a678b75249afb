// The warning shown instead of the success message when not everything chosen was removed.
#include <gtest/gtest.h>

#include "RemovalReport.h"

namespace {

// Builds one EditionRemoval from the three fields the report reads, so each table row fits on one
// line.
EditionRemoval Outcome(RemovalOutcome outcome, FolderVerdict verdict, const char* folder) {
    EditionRemoval removal;
    removal.outcome = outcome;
    removal.verdict = verdict;
    removal.folder = folder;
    return removal;
}

// A Removed outcome adds nothing. The entry paired with ProductEdition::All is skipped even though
// it is NotStarted, which for a real edition would be reported. An empty report is what the caller
// takes as success.
TEST(RemovalReport, IsEmptyWhenEverythingWasRemoved) {
    const ProductEdition editions[] = {ProductEdition::OrgFAT, ProductEdition::RWD5, ProductEdition::All};
    const EditionRemoval removals[] = {
        Outcome(RemovalOutcome::Removed, FolderVerdict::Allowed, "C:\\A"),
        Outcome(RemovalOutcome::Removed, FolderVerdict::Allowed, "C:\\B"),
        Outcome(RemovalOutcome::NotStarted, FolderVerdict::Allowed, ""),  // "All" is no edition
    };
    // The count gives how many entries of both parallel arrays are read.
    EXPECT_EQ("", RemovalProblemReport(editions, removals, 3));
}

// Each edition left gets a block: its list text, then "Folder:" with the path, or "(none
// recorded)" when empty. Then comes a sentence chosen by outcome and, for Refused, by verdict.
TEST(RemovalReport, NamesEachEditionLeftWithItsFolderAndWhy) {
    const ProductEdition editions[] = {ProductEdition::OrgFAT, ProductEdition::DemoFAT, ProductEdition::CD,
                                       ProductEdition::Linux, ProductEdition::RWD5, ProductEdition::Novell};
    const EditionRemoval removals[] = {
        Outcome(RemovalOutcome::Removed, FolderVerdict::Allowed, "C:\\Fat"),
        Outcome(RemovalOutcome::Refused, FolderVerdict::ProtectedFolder, "C:\\WINDOWS"),
        Outcome(RemovalOutcome::Refused, FolderVerdict::DriveOrShareRoot, "D:\\"),
        Outcome(RemovalOutcome::Refused, FolderVerdict::NotAFullPath, ""),
        Outcome(RemovalOutcome::FilesLeft, FolderVerdict::Allowed, "C:\\Program Files\\Raid"),
        Outcome(RemovalOutcome::NotStarted, FolderVerdict::Allowed, "C:\\Novell"),
    };
    const std::string report = RemovalProblemReport(editions, removals, 6);
    struct Expected {
        const char* text;
        bool present;
    } const expected[] = {
        {"Mendara for FAT\n", false},
        {"Mendara for FAT (Demo)\nFolder: C:\\WINDOWS\nNothing was removed: the folder is, or contains, a protected system or user folder.", true},
        {"Mendara for CD\nFolder: D:\\\nNothing was removed: the folder is the root of a drive or share.", true},
        {"Mendara for Linux\nFolder: (none recorded)\nNothing was removed: the recorded location is not a full folder path.", true},
        {"Mendara for RAID 5 ( Demo )\nFolder: C:\\Program Files\\Raid\nSome files or folders could not be removed: they are in use or access is denied.", true},
        {"Mendara for Novell\nFolder: C:\\Novell\nThe removal could not be started.", true},
    };
    // The newline in the plain FAT text keeps it from matching the Demo heading, which begins with
    // the same words.
    for (const Expected& e : expected)
        EXPECT_EQ(e.present, report.find(e.text) != std::string::npos)
            << (e.present ? "missing: " : "unexpected: ") << e.text << "\nin:\n" << report;
    // Listed in the order of the removal list.
    EXPECT_LT(report.find("(Demo)\nFolder"), report.find("for CD"));
    // Comparing find positions shows the order of the blocks follows the arrays, not the kind of
    // problem.
    EXPECT_LT(report.find("for Linux"), report.find("RAID 5"));
}

}  // namespace
