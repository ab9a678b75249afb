// An installation of a distribution with large files by the real setup.exe, against the command
// interpreter's plain "copy" of the same files, side by side. Prints table rows: the copying phase
// of the installation (from its progress dialog to its first closing message, less the 0.1 s
// pause after each file), the whole run less every wait the programs must make (the 3 s splash
// and the pauses), and the plain copy, each a median.
//   install_bench <setup.exe at a drive root> [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Handles.h"
#include "InstallManifest.h"
#include "RemoveFolderContents.h"
#include "SetupWalk.h"

namespace {

const double kSplashSeconds = 3.0;
// 0.1 s after each entry but the uninstaller's, and once more after the loop.
const double kPauseSeconds = 0.1 * ((InstallManifest::kCount - 1) + 1);

void RemoveTree(const std::string& folder) {
    RemoveFolderContents(folder);
    RemoveDirectoryA(folder.c_str());
}

// setup starts in its own folder, the distribution.
bool RunSetup(const std::string& setup, const std::string& folder, double& copySeconds, double& wholeSeconds,
              std::string& installFolder) {
    ProgramRun run;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    if (!run.Start(setup, folder)) {
        std::fprintf(stderr, "%s\n", run.error().c_str());
        return false;
    }
    const SetupWalkResult result = WalkThroughSetup(run, SetupAnswers());
    QueryPerformanceCounter(&end);
    if (!result.ended || !result.stuck.empty() || result.messages.size() != 2) {
        std::fprintf(stderr, "the installation did not run through (%s)\n", result.stuck.c_str());
        return false;
    }
    copySeconds = result.copySeconds - kPauseSeconds;
    wholeSeconds = Seconds(start, end) - kSplashSeconds - kPauseSeconds;
    installFolder = result.installFolder;
    return true;
}

double RunCopy(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    return TimeCommand("copy /y \"" + from + "*.*\" \"" + to + "\\\" >NUL");
}

double MegabytesIn(const std::string& folder) {
    double bytes = 0;
    WIN32_FIND_DATAA entry;
    FindHandle search(FindFirstFileA((folder + "*.*").c_str(), &entry));
    if (!search) return 0;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            bytes += double(entry.nFileSizeHigh) * 4294967296.0 + entry.nFileSizeLow;
    } while (FindNextFileA(search.Get(), &entry));
    return bytes / (1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: install_bench <setup.exe at a drive root> [runs]\n");
        return 2;
    }
    const std::string setup = argv[1];
    const std::string source = setup.substr(0, setup.find_last_of('\\') + 1);
    const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : 3;
    const std::string copyTarget = "C:\\bench-copy";
    std::vector<double> copying, whole, plain;
    for (int run = 0; run < runs; ++run) {
        double c = 0, w = 0, p = 0;
        std::string installFolder;
        // Alternate which goes first, so neither always meets a warmer cache.
        if (run % 2 == 0) {
            if (!RunSetup(setup, source, c, w, installFolder)) return 1;
            p = RunCopy(source, copyTarget);
        } else {
            p = RunCopy(source, copyTarget);
            if (!RunSetup(setup, source, c, w, installFolder)) return 1;
        }
        if (p < 0) {
            std::fprintf(stderr, "the plain copy could not run\n");
            return 1;
        }
        copying.push_back(c);
        whole.push_back(w);
        plain.push_back(p);
        // The next run installs afresh, without the question before overwriting.
        RemoveTree(installFolder);
        RemoveTree(copyTarget);
    }
    const double mb = MegabytesIn(source);
    const double c = Median(copying), w = Median(whole), p = Median(plain);
    std::printf("| installation of %.0f MB, copying phase (median of %d) | %.2f s | copy: %.2f s | %.2f |\n", mb,
                runs, c, p, c / p);
    std::printf("| installation of %.0f MB, whole run less its waits (median of %d) | %.2f s | copy: %.2f s | %.2f |\n",
                mb, runs, w, p, w / p);
    return 0;
}
