/*
 * Turns the per-edition results of a removal into one warning text. The reason for each edition is
 * chosen from its outcome and, for a refusal, from its folder verdict.
 */
#include "RemovalReport.h"

namespace {

const char* Reason(const EditionRemoval& removal) {
    switch (removal.outcome) {
    case RemovalOutcome::Refused:
        // Any other verdict, NotAFullPath included, gets the full-path message.
        switch (removal.verdict) {
        case FolderVerdict::DriveOrShareRoot:
            return "Nothing was removed: the folder is the root of a drive or share.";
        case FolderVerdict::ProtectedFolder:
            return "Nothing was removed: the folder is, or contains, a protected system or user folder.";
        default:
            return "Nothing was removed: the recorded location is not a full folder path.";
        }
    case RemovalOutcome::FilesLeft:
        return "Some files or folders could not be removed: they are in use or access is denied.";
    // Removed never reaches this line, because the loop below skips it before asking for a reason.
    default:
        return "The removal could not be started.";
    }
}

}  // namespace

std::string RemovalProblemReport(const ProductEdition* editions, const EditionRemoval* removals, int count) {
    std::string problems;
    for (int i = 0; i < count; ++i) {
        // `editions` and `removals` are parallel arrays of `count` entries. An entry without a
        // row, such as All, is skipped just like a removed one.
        if (!EditionCatalog::HasRow(editions[i]) || removals[i].outcome == RemovalOutcome::Removed) continue;
        const EditionRemoval& removal = removals[i];
        problems += EditionCatalog::Row(editions[i]).listText;
        problems += "\nFolder: " + (removal.folder.empty() ? std::string("(none recorded)") : removal.folder);
        problems += "\n";
        problems += Reason(removal);
        problems += "\n\n";
    }
    // The result stays empty only when every entry was skipped, which tells the caller there is
    // nothing to report.
    if (problems.empty()) return {};
    return "These products were not removed completely:\n\n" + problems +
           "They remain recorded as installed, and Uninstall has kept itself so that they can be "
           "removed later.";
}
