// Removal of an installation folder of 20,000 files in 2,000 nested folders by the uninstaller's
// own code, against the command interpreter's "rd /s /q" on an identical tree, side by side.
// Prints one table row: the medians of both and their ratio.
//   removal_bench.exe <scratch folder> [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Handles.h"
#include "RemoveFolderContents.h"

namespace {

const int kChains = 40;       // top-level folders
const int kDepth = 50;        // folders in each chain, one inside the other
const int kFilesPerFolder = 10;

bool MakeTree(const std::string& root) {
    if (!CreateDirectoryA(root.c_str(), nullptr)) return false;
    const std::string content(100, 'x');
    for (int chain = 0; chain < kChains; ++chain) {
        std::string folder = root + "\\t" + std::to_string(chain);
        for (int level = 0; level < kDepth; ++level) {
            if (level > 0) folder += "\\d" + std::to_string(level);
            if (!CreateDirectoryA(folder.c_str(), nullptr)) return false;
            for (int f = 0; f < kFilesPerFolder; ++f) {
                FileHandle file(CreateFileA((folder + "\\f" + std::to_string(f) + ".dat").c_str(), GENERIC_WRITE, 0,
                                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
                DWORD written = 0;
                if (!file || !WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr))
                    return false;
            }
        }
    }
    return true;
}

double TimeOurRemoval(const std::string& root) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    RemoveFolderContents(root);
    RemoveDirectoryA(root.c_str());
    QueryPerformanceCounter(&end);
    return Seconds(start, end);
}

double TimeRdRemoval(const std::string& root) {
    return TimeCommand("rd /s /q \"" + root + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: removal_bench <scratch folder> [runs]\n");
        return 2;
    }
    const std::string scratch = argv[1];
    const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : 3;
    CreateDirectoryA(scratch.c_str(), nullptr);
    std::vector<double> ours, rd;
    for (int run = 0; run < runs; ++run) {
        const std::string a = scratch + "\\ours" + std::to_string(run);
        const std::string b = scratch + "\\rd" + std::to_string(run);
        if (!MakeTree(a) || !MakeTree(b)) {
            std::fprintf(stderr, "could not build the trees under %s\n", scratch.c_str());
            return 1;
        }
        // Alternate which goes first, so neither always meets a warmer cache.
        if (run % 2 == 0) {
            ours.push_back(TimeOurRemoval(a));
            rd.push_back(TimeRdRemoval(b));
        } else {
            rd.push_back(TimeRdRemoval(b));
            ours.push_back(TimeOurRemoval(a));
        }
        if (GetFileAttributesA(a.c_str()) != INVALID_FILE_ATTRIBUTES || rd.back() < 0 ||
            GetFileAttributesA(b.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::fprintf(stderr, "a tree was not removed completely in run %d\n", run + 1);
            return 1;
        }
    }
    const double o = Median(ours), r = Median(rd);
    std::printf("| removal of %d files in %d nested folders (median of %d) | %.2f s | rd /s /q: %.2f s | %.2f |\n",
                kChains * kDepth * kFilesPerFolder, kChains * kDepth, runs, o, r, o / r);
    return 0;
}
