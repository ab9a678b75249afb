// The installation worker on real folders of the prefix, with the progress dialog running in the
// test host: what is copied where, the bar, the texts, the questions, the record, the shortcuts,
// and every way the run can end.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BuildTree.h"
#include "EngineFixture.h"
#include "InstallManifest.h"
#include "InstallWorker.h"
#include "InstallationRecord.h"
#include "ProgramDriver.h"
#include "ResourceIds.h"
#include "Sandbox.h"
#include "SetupWalk.h"
#include "ShellFolders.h"

namespace {

using InstallationRecord::kFilePath;
using InstallationRecord::kLanguage;
using InstallationRecord::kLngFile;

// Every wait for a message box and for setup's exit uses this same limit, so each wait gets the
// full amount.
const DWORD kRunMs = 30000;  // a whole installation, with 2.5 s of pauses, on a busy machine
// The group box text that ExpectIncompleteEnding expects on the dialog once a run ends without all
// its files.
const char kNotCompleted[] = "Installation Not Completed Successfully";
// Texts of the stand-in library with the ordinary opening block of 6.
const char kGroupText[] = "Message 8";
// Shown in the dialog's label in the complete run.
const char kLabelText[] = "Message 9";
// Set as a control's text, though the complete run expects that control to stay hidden.
const char kHiddenNote[] = "Message 92";
// The group box text once every copy has succeeded, checked while the completion notice is still
// open.
const char kSuccessCaption[] = "Message 10";
// The last box of a successful run; the record is written only after it is answered.
const char kCompletionNotice[] = "Message 11";
// Asked whenever MNraid5.exe already exists at the destination: read-only in one test, a plain
// file at a drive root in another.
const char kOverwriteQuestion[] = "Message 14";
// The box over the dialog when a run ends incomplete; OK ends setup with exit code 0.
const char kIncompleteMessage[] = "Message 15";
// The first box of the finishing stage; Yes or No decides whether program shortcuts go on a
// desktop.
const char kDesktopQuestion[] = "Message 16";

// 0, 4, 8 ... 96 while copying, with no step for the uninstaller's entry, then 100.
std::vector<int> CompleteProgress() {
    // One bar step per manifest index, so the uninstaller's index leaves a gap in the percentages
    // rather than shifting the later ones.
    std::vector<int> steps;
    for (int i = 0; i < InstallManifest::kCount; ++i)
        if (std::string(InstallManifest::kFiles[i]) != InstallManifest::kUninstaller) steps.push_back(ProgressPercent(i));
    // The worker's final step after the loop, logged whether or not each copy succeeded.
    steps.push_back(100);
    return steps;
}

// The manifest's entries that go to the installation folder, in order: the first n of them.
std::vector<std::string> InstallFolderEntries(size_t n = InstallManifest::kCount) {
    // With n = 10 this yields the first ten entries other than the uninstaller, whatever the
    // uninstaller's place in the manifest.
    std::vector<std::string> entries;
    for (const char* entry : InstallManifest::kFiles)
        if (entries.size() < n && std::string(entry) != InstallManifest::kUninstaller) entries.push_back(entry);
    return entries;
}

// An argument in quotes; a trailing backslash is doubled so that it does not escape the quote.
std::string Quoted(const std::string& argument) {
    return "\"" + argument + (!argument.empty() && argument.back() == '\\' ? "\\" : "") + "\"";
}

// Case-insensitive order, so names such as step1.BMP match regardless of case, and folder listings
// compare equal whatever order the file system returns.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

// Each test gets a scratch folder with source, install and host below it; runs share the fields
// run, source and install.
class InstallRun : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SANDBOXED_PREFIX();
        // Set only after the prefix check passes, so a test that was left early makes TearDown
        // touch nothing.
        sandboxed_ = true;
        scratch_ = std::make_unique<ScratchFolder>("Install");
        source = *scratch_ / "source";
        install = *scratch_ / "install";
        MakeFolders(source);
        // PlaceHost puts the host and its library here on every Start.
        MakeFolders(*scratch_ / "host");
        Afresh();
    }
    void TearDown() override {
        if (!sandboxed_) return;
        // A failed assertion can leave setup waiting on a box; killing it first frees its files
        // before they are removed.
        run.Kill();
        SetupLeftovers::Remove();
        DeleteRecord();
        // Reset last, once the process is gone and the record deleted, so that the scratch tree
        // can be removed.
        scratch_.reset();
    }

    // Before each run: nothing installed, nothing recorded but the language that setup records
    // when it starts.
    void Afresh() {
        SetupLeftovers::Remove();
        DeleteRecord();
        // The tests expect this value to stay English even after installing in German or Dutch,
        // while the lng file follows the language argument.
        SetRecordValue(InstallationRecord::kLanguage, "English");
        // So that Exists(install) and FolderEntries report only what this run made.
        RemoveTree(install);
    }

    // Runs "engine_host install" from currentFolder, with the progress logged.
    void Start(const std::string& installFolder, const std::string& language, const std::string& currentFolder,
               const std::string& library = "answers_all_messages") {
        const std::string host = PlaceHost(*scratch_ / "host", TestLibrary(library));
        // Deleted so that Progress reads only this run's steps; an empty result then means the bar
        // was never moved.
        DeleteFileA(LogPath().c_str());
        // The host's arguments are: install, the quoted folder, the language, and the quoted log
        // path.
        ASSERT_TRUE(run.Start(host, currentFolder, "install " + Quoted(installFolder) + " " + language + " " +
                                                        Quoted(LogPath())))
            << run.error();
    }

    HWND ProgressDialog() { return WaitForProgressDialog(run.Id()); }

    // Null on time-out; every caller asserts on it before using the box.
    HWND NextMessageBox() { return WaitForSetupMessage(run.Id(), kRunMs); }

    // Presses the box's button and waits until the box has gone, so that it is not taken for the next.
    static void Answer(HWND box, int button) {
        PressButton(box, button);
        // Without this wait, the next NextMessageBox could return the box just answered.
        WaitForWindowGone(box);
    }

    // Answers the finishing stage: the desktop question, then the completion notice.
    void AnswerFinishingStage(int answer = IDYES) {
        // Called after the copy loop; the default Yes asks for desktop shortcuts too.
        HWND question = NextMessageBox();
        ASSERT_NE(nullptr, question) << "no desktop question";
        ASSERT_EQ(kDesktopQuestion, MessageBoxText(question));
        Answer(question, answer);
        HWND notice = NextMessageBox();
        ASSERT_NE(nullptr, notice) << "no completion notice";
        ASSERT_EQ(kCompletionNotice, MessageBoxText(notice));
        Answer(notice, IDOK);
    }

    // The end of an incomplete run: the failure message over the dialog, which says so and shows
    // where the bar stopped; after OK, setup ends.
    void ExpectIncompleteEnding(const std::string& percent) {
        HWND dialog = ProgressDialog();
        ASSERT_NE(nullptr, dialog) << "no progress dialog";
        HWND failure = NextMessageBox();
        ASSERT_NE(nullptr, failure) << "no failure message";
        EXPECT_EQ(kIncompleteMessage, MessageBoxText(failure));
        EXPECT_EQ(kNotCompleted, ItemText(dialog, IDC_PROGRESS_GROUP));
        // The percent text is compared as it is shown, such as "40 %".
        EXPECT_EQ(percent, ItemText(dialog, IDC_PROGRESS_PERCENT));
        Answer(failure, IDOK);
        ExpectEndsWithExitCodeZero();
    }

    void ExpectEndsWithExitCodeZero() {
        // Starts at 99 so that a failed wait cannot pass as exit code 0.
        DWORD exitCode = 99;
        ASSERT_TRUE(run.WaitForExit(kRunMs, exitCode)) << "setup did not end";
        EXPECT_EQ(0u, exitCode);
    }

    // The positions the worker gave the bar, in order.
    std::vector<int> Progress() const {
        // The log holds whitespace-separated integers; reading stops at the end or at the first
        // token that is not a number.
        std::istringstream log(ReadTextFile(LogPath()));
        std::vector<int> steps;
        for (int step; log >> step;) steps.push_back(step);
        return steps;
    }

    void ExpectNoProgramShortcuts() {
        // Checks both programs' shortcuts in the desktop and in the Start menu group.
        const std::string group = ShellFolders::Read("Start Menu") + "\\Programs\\Mendara";
        for (const char* link : {"Mendara RAID5.lnk", "Mendara RAID5 De-Stripper.lnk"}) {
            EXPECT_FALSE(Exists(ShellFolders::Read("Desktop") + "\\" + link)) << link << " on the desktop";
            EXPECT_FALSE(Exists(group + "\\" + link)) << link << " in the Start menu";
        }
    }

    // The Programs shell folder is read from the registry on each call, so any change made by a
    // test applies.
    std::string UninstallLink() const { return ShellFolders::Read("Programs") + "\\Mendara\\Uninstall Raid5.lnk"; }

    std::string LogPath() const { return *scratch_ / "progress.log"; }

    ProgramRun run;
    std::string source;
    std::string install;

private:
    bool sandboxed_ = false;
    std::unique_ptr<ScratchFolder> scratch_;
};

// A full run on a complete distribution, with the desktop question answered Yes.
TEST_F(InstallRun, CompleteRunCopiesEverythingRecordsItAndEndsSetup) {
    WriteDistribution(source);
    // German is the language argument; the record later gets GermanW.dat while its language stays
    // English.
    Start(install, "German", source);
    HWND dialog = ProgressDialog();
    ASSERT_NE(nullptr, dialog) << "no progress dialog";
    EXPECT_EQ(kGroupText, ItemText(dialog, IDC_PROGRESS_GROUP));
    EXPECT_EQ(kLabelText, ItemText(dialog, IDC_PROGRESS_LABEL));
    EXPECT_EQ(kHiddenNote, ItemText(dialog, IDC_PROGRESS_HIDDEN_NOTE));
    // Each of the three hidden controls must be invisible, even though one of them has text.
    for (int hidden : {IDC_PROGRESS_HIDDEN_NOTE, IDC_PROGRESS_HIDDEN_LEFT, IDC_PROGRESS_HIDDEN_RIGHT})
        EXPECT_FALSE(ItemVisible(dialog, hidden)) << "control " << hidden;
    // The close box must not end setup; the desktop question still arrives over a visible dialog.
    PressCloseBox(dialog);

    HWND question = NextMessageBox();
    ASSERT_NE(nullptr, question) << "no desktop question";
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the close box closed the dialog";
    EXPECT_EQ(kDesktopQuestion, MessageBoxText(question));
    Answer(question, IDYES);
    HWND notice = NextMessageBox();
    ASSERT_NE(nullptr, notice) << "no completion notice";
    EXPECT_EQ(kCompletionNotice, MessageBoxText(notice));
    // By the time the notice is up, the dialog shows the success caption and a full bar.
    EXPECT_EQ(kSuccessCaption, ItemText(dialog, IDC_PROGRESS_GROUP));
    EXPECT_EQ("100 %", ItemText(dialog, IDC_PROGRESS_PERCENT));
    EXPECT_EQ(100, ProgressPosition(GetDlgItem(dialog, IDC_PROGRESS_BAR)));
    // Until the notice is answered, the file path must still be missing from the record.
    EXPECT_EQ("<absent>", RecordValue(kFilePath)) << "the record is written after the notice";
    Answer(notice, IDOK);
    ExpectEndsWithExitCodeZero();

    EXPECT_EQ(CompleteProgress(), Progress());
    EXPECT_EQ(Sorted(InstallFolderEntries()), Sorted(FolderEntries(install)));
    for (const std::string& entry : InstallFolderEntries())
        EXPECT_EQ(FixtureContent(entry), ReadTextFile(install + "\\" + entry)) << entry;
    // These files go to the Windows folder and not to the installation folder.
    for (const char* entry : {"step1.BMP", "step1a.bmp", "step2.bmp", "UninstallMNRaid5.exe"})
        EXPECT_EQ(FixtureContent(entry), ReadTextFile(WindowsFolder() + "\\" + entry)) << entry << " in the Windows folder";
    // The test expects this picture not to be placed.
    EXPECT_FALSE(Exists(WindowsFolder() + "\\step2a.bmp"));
    // The one file expected in the System folder.
    EXPECT_EQ(FixtureContent("unfixwmi.bat"), ReadTextFile(SystemFolder() + "\\unfixwmi.bat"));

    EXPECT_EQ(install, RecordValue(kFilePath));
    EXPECT_EQ("GermanW.dat", RecordValue(kLngFile));
    EXPECT_EQ("English", RecordValue(kLanguage));

    // The uninstall shortcut starts the uninstaller in the Windows folder.
    const ShellLink uninstall = ReadShellLink(UninstallLink());
    ASSERT_TRUE(uninstall.loaded) << UninstallLink();
    EXPECT_EQ(WindowsFolder() + "\\UninstallMNRaid5.exe", uninstall.target);
    EXPECT_EQ(WindowsFolder(), uninstall.workingFolder);
    EXPECT_EQ("Uninstall", uninstall.description);
    const ShellLink program = ReadShellLink(ShellFolders::Read("Desktop") + "\\Mendara RAID5.lnk");
    ASSERT_TRUE(program.loaded) << "no program shortcut on the desktop";
    EXPECT_EQ(install + "\\MNraid5.exe", program.target);
    EXPECT_TRUE(Exists(ShellFolders::Read("Start Menu") + "\\Programs\\Mendara\\Mendara RAID5 De-Stripper.lnk"));
}

// Wine's CopyFile replaces a read-only file by itself; on Windows the worker's reset of the
// attributes is what lets the copy through.
TEST_F(InstallRun, AsksBeforeReplacingAnInstalledReadOnlyProgram) {
    struct Case {
        const char* what;
        int answer;
    } const cases[] = {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty record and no installation folder, since the loop reuses
        // one fixture.
        Afresh();
        WriteDistribution(source);
        MakeFolders(install);
        const std::string program = install + "\\MNraid5.exe";
        WriteTextFile(program, "installed before");
        // The existing program is read-only so that replacing it needs the question and the
        // attribute reset.
        SetFileAttributesA(program.c_str(), FILE_ATTRIBUTE_READONLY);

        Start(install, "English", source);
        HWND question = NextMessageBox();
        ASSERT_NE(nullptr, question) << "no overwrite question";
        EXPECT_EQ(kOverwriteQuestion, MessageBoxText(question));
        Answer(question, c.answer);
        // OK: the copy goes on, the program is replaced and no longer read-only, and the path is
        // recorded.
        if (c.answer == IDOK) {
            AnswerFinishingStage();
            ExpectEndsWithExitCodeZero();
            EXPECT_EQ(FixtureContent("MNraid5.exe"), ReadTextFile(program)) << "not replaced";
            EXPECT_FALSE(IsReadOnly(program));
            EXPECT_EQ(install, RecordValue(kFilePath));
        } else {
            ExpectEndsWithExitCodeZero();
            EXPECT_EQ(std::vector<std::string>{"MNraid5.exe"}, FolderEntries(install)) << "files were copied";
            EXPECT_EQ("installed before", ReadTextFile(program));
            EXPECT_TRUE(Progress().empty());
            EXPECT_FALSE(Exists(WindowsFolder() + "\\step1.BMP"));
            EXPECT_EQ("<absent>", RecordValue(kFilePath));
            EXPECT_EQ("<absent>", RecordValue(kLngFile));
        }
    }
}

TEST_F(InstallRun, InstallsFromAndIntoDriveRoots) {
    const std::string root = "R:\\";
    // The test depends on drive R: being mapped before it runs.
    ASSERT_TRUE(Exists(root)) << "tools/test maps drive R: to an empty folder for this test";
    struct Case {
        const char* what;
        bool sourceAtRoot;
    } const cases[] = {{"distribution at a drive root", true}, {"installation folder at a drive root", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Afresh();
        // Empties R: at the start of each case so that the cases do not see each other's files.
        for (const std::string& name : FolderEntries("R:")) RemoveTree(root + name);
        // One case installs from the root, the other installs into it; the other side is the usual
        // scratch folder.
        const std::string from = c.sourceAtRoot ? root : source;
        const std::string into = c.sourceAtRoot ? install : root;
        WriteDistribution(from);
        // An existing program at the root brings up the overwrite question, answered OK below.
        if (!c.sourceAtRoot) WriteTextFile(root + "MNraid5.exe", "installed before");

        Start(into, "Dutch", from);
        if (!c.sourceAtRoot) {
            HWND question = NextMessageBox();
            ASSERT_NE(nullptr, question) << "no overwrite question for R:\\MNraid5.exe";
            EXPECT_EQ(kOverwriteQuestion, MessageBoxText(question));
            Answer(question, IDOK);
        }
        AnswerFinishingStage();
        ExpectEndsWithExitCodeZero();

        EXPECT_EQ(CompleteProgress(), Progress());
        for (const std::string& entry : InstallFolderEntries())
            EXPECT_EQ(FixtureContent(entry), ReadTextFile(into + (c.sourceAtRoot ? "\\" : "") + entry)) << entry;
        EXPECT_EQ(into, RecordValue(kFilePath));
        EXPECT_EQ("DutchW.dat", RecordValue(kLngFile));
        const ShellLink link = ReadShellLink(ShellFolders::Read("Desktop") + "\\Mendara RAID5 De-Stripper.lnk");
        ASSERT_TRUE(link.loaded);
        EXPECT_EQ(into + (c.sourceAtRoot ? "\\" : "") + "MNraid5DS.exe", link.target);
        EXPECT_EQ(c.sourceAtRoot ? install + "\\" : root, link.workingFolder);
    }
    // Leaves R: empty for other tests.
    for (const std::string& name : FolderEntries("R:")) RemoveTree(root + name);
}

TEST_F(InstallRun, MissingHelpFileStopsTheCopyAtFortyPercent) {
    WriteDistribution(source, {"MendaraHelp.chm"});
    Start(install, "English", source);
    ExpectIncompleteEnding("40 %");

    // Eleven steps for ten copied files: the bar reaches 40 for the help file before its copy
    // fails, and the loop stops there.
    const std::vector<int> expected{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
    EXPECT_EQ(expected, Progress());
    EXPECT_EQ(Sorted(InstallFolderEntries(10)), Sorted(FolderEntries(install)));
    EXPECT_FALSE(Exists(WindowsFolder() + "\\UninstallMNRaid5.exe")) << "the uninstaller comes after the help file";
    EXPECT_FALSE(Exists(UninstallLink()));
    ExpectNoProgramShortcuts();
    // Unlike a cancelled or stopped run, this incomplete run still records the path and the lng
    // file.
    EXPECT_EQ(install, RecordValue(kFilePath));
    EXPECT_EQ("EnglishW.dat", RecordValue(kLngFile));
}

// A copy that fails does not stop the loop, but the installation then counts as incomplete.
TEST_F(InstallRun, AFailedCopyMakesTheInstallationIncomplete) {
    // Destinations are held open without sharing: Wine's CopyFile, unlike Windows', replaces a
    // read-only file, so a read-only destination would not make a copy fail here.
    struct Case {
        const char* what;
        const char* missingSource;  // left out of the distribution
        std::string locked;         // a destination held open without sharing
        bool uninstallShortcut;
    } const cases[] = {
        {"uninstaller missing from the distribution", "UninstallMNRaid5.exe", "", false},
        {"installation folder file locked", "", install + "\\AVI.avi", true},
        {"Windows folder file locked", "", WindowsFolder() + "\\step1a.bmp", true},
        {"System folder file locked", "", SystemFolder() + "\\unfixwmi.bat", true},
        {"uninstaller's copy locked", "", WindowsFolder() + "\\UninstallMNRaid5.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Afresh();
        MakeFolders(install);
        std::vector<std::string> leaveOut;
        // An empty name leaves the distribution complete.
        if (*c.missingSource) leaveOut.push_back(c.missingSource);
        WriteDistribution(source, leaveOut);
        FileHandle lock;
        if (!c.locked.empty()) {
            WriteTextFile(c.locked, "in the way");
            // Share mode 0 keeps the destination open exclusively, so copying over it fails while
            // the handle lives.
            lock.Reset(CreateFileA(c.locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_NE(INVALID_HANDLE_VALUE, lock.Get()) << "cannot lock " << c.locked;
        }

        Start(install, "English", source);
        // The bar still reaches 100 because one failed copy does not end the loop.
        ExpectIncompleteEnding("100 %");
        // Released only after setup has ended, so that the file can be read back and the scratch
        // tree removed.
        lock.Reset();

        EXPECT_EQ(CompleteProgress(), Progress()) << "the loop stopped";
        // A file copied after the failed one still arrives.
        EXPECT_EQ(FixtureContent("MNParseMSGW.dll"), ReadTextFile(install + "\\MNParseMSGW.dll"));
        if (!c.locked.empty()) {
            EXPECT_EQ("in the way", ReadTextFile(c.locked));
        }
        // The uninstall shortcut appears unless the uninstaller itself could not be placed.
        EXPECT_EQ(c.uninstallShortcut, Exists(UninstallLink()));
        ExpectNoProgramShortcuts();
        EXPECT_EQ(install, RecordValue(kFilePath));
        EXPECT_EQ("EnglishW.dat", RecordValue(kLngFile));
    }
}

// A current folder that does not fit the worker's buffer: no source is looked for anywhere else.
TEST_F(InstallRun, UnreadableCurrentFolderInstallsNothing) {
    // Grows the path in segments of at most 40 'd's until it has 256 characters: a 224-character
    // path gets a final segment of 32 and ends at 257.
    std::string deep = source;
    while (deep.size() < 256) deep += "\\" + std::string(std::min<size_t>(40, 256 - deep.size()), 'd');
    ASSERT_TRUE(MakeFolders(deep)) << "cannot make " << deep.size() << " characters of folder";
    WriteDistribution(deep);
    Start(install, "English", deep);
    // The bar never moves past its first step, and the failure box follows.
    ExpectIncompleteEnding("0 %");
    EXPECT_EQ(std::vector<int>{0}, Progress());
    EXPECT_TRUE(FolderEntries(install).empty()) << "files were copied";
    EXPECT_FALSE(Exists(WindowsFolder() + "\\UninstallMNRaid5.exe"));
    // The path is still recorded even though nothing was copied.
    EXPECT_EQ(install, RecordValue(kFilePath));
}

// Wine reports Windows 98 to programs started while HKCU\Software\Wine "Version" says so.
class ReportedWindowsVersion {
public:
    // Sets Version under HKCU\Software\Wine for as long as this object lives; the destructor
    // deletes the value.
    explicit ReportedWindowsVersion(const char* version) {
        HKEY created = nullptr;
        if (RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Wine", &created) == ERROR_SUCCESS) key_.Reset(created);
        RegSetValueExA(key_.Get(), "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), lstrlenA(version) + 1);
    }
    ~ReportedWindowsVersion() { RegDeleteValueA(key_.Get(), "Version"); }
    ReportedWindowsVersion(const ReportedWindowsVersion&) = delete;
    ReportedWindowsVersion& operator=(const ReportedWindowsVersion&) = delete;

private:
    RegKey key_;
};

TEST_F(InstallRun, RefusesWindows9x) {
    WriteDistribution(source);
    {
        ReportedWindowsVersion win98("win98");
        Start(install, "English", source);
        HWND refusal = NextMessageBox();
        ASSERT_NE(nullptr, refusal) << "no refusal";
        EXPECT_EQ("Mendara for RAID 5 can be installed only on NT/2k/XP/2K3 systems", MessageBoxText(refusal));
        Answer(refusal, IDOK);
        ExpectEndsWithExitCodeZero();
    }
    // Refused before the installation folder is made, the bar moved or anything recorded.
    EXPECT_FALSE(Exists(install)) << "the installation folder was made";
    EXPECT_TRUE(Progress().empty());
    EXPECT_EQ("<absent>", RecordValue(kFilePath));
}

// Enter or Escape end setup: the worker stops between two files, before the dialog goes.
TEST_F(InstallRun, EnterOrEscapeStopTheWorkerBetweenTwoFiles) {
    struct Case {
        const char* what;
        UINT key;
    } const cases[] = {{"Escape", VK_ESCAPE}, {"Enter", VK_RETURN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Afresh();
        WriteDistribution(source);
        Start(install, "English", source);
        HWND dialog = ProgressDialog();
        ASSERT_NE(nullptr, dialog);
        // Waits for three bar steps so that the copy is under way when the key is sent.
        PollFor([&] { return Progress().size() >= 3; }, kRunMs);
        ASSERT_GE(Progress().size(), 3u) << "the copy did not get going";
        PressKey(dialog, c.key);
        ExpectEndsWithExitCodeZero();

        const std::vector<std::string> installed = FolderEntries(install);
        ASSERT_FALSE(installed.empty());
        // Some files must be missing, or the key came too late to show that the worker stopped.
        ASSERT_LT(installed.size(), InstallFolderEntries().size()) << "the worker was not stopped";
        EXPECT_EQ(Sorted(InstallFolderEntries(installed.size())), Sorted(installed))
            << "the files copied are not the first ones of the manifest";
        const std::string last = InstallFolderEntries(installed.size()).back();
        // The manifest index of the last copied file, used to check the bar's position.
        const int lastIndex = static_cast<int>(
            std::find(std::begin(InstallManifest::kFiles), std::end(InstallManifest::kFiles), last) -
            std::begin(InstallManifest::kFiles));
        // The last logged step must be the one for the last copied file, so no step was logged
        // without its copy.
        EXPECT_EQ(ProgressPercent(lastIndex), Progress().back()) << "a file was copied after the bar's last step";
        for (const std::string& entry : installed) EXPECT_EQ(FixtureContent(entry), ReadTextFile(install + "\\" + entry));
        ExpectNoProgramShortcuts();
        // A stopped run records nothing.
        EXPECT_EQ("<absent>", RecordValue(kFilePath));
        EXPECT_EQ("<absent>", RecordValue(kLngFile));
    }
}

// Escape while the worker waits for an answer: the dialog goes at once, and once the question is
// answered the worker stops before making shortcuts or recording anything.
TEST_F(InstallRun, EscapeDuringTheDesktopQuestionEndsSetupOnceItIsAnswered) {
    WriteDistribution(source);
    Start(install, "English", source);
    HWND dialog = ProgressDialog();
    ASSERT_NE(nullptr, dialog);
    HWND question = NextMessageBox();
    ASSERT_NE(nullptr, question) << "no desktop question";
    ASSERT_EQ(kDesktopQuestion, MessageBoxText(question));
    // Escape is sent while the desktop question is still open.
    PressKey(dialog, VK_ESCAPE);
    EXPECT_TRUE(WaitForWindowGone(dialog)) << "the dialog stayed";
    // Only answering the question lets the worker go on, see the dialog gone, and stop.
    Answer(question, IDYES);
    ExpectEndsWithExitCodeZero();

    EXPECT_EQ(Sorted(InstallFolderEntries()), Sorted(FolderEntries(install)));
    // The uninstall shortcut is made before the desktop question, so it is present here.
    EXPECT_TRUE(Exists(UninstallLink()));
    ExpectNoProgramShortcuts();
    EXPECT_EQ("<absent>", RecordValue(kFilePath));
    EXPECT_EQ("<absent>", RecordValue(kLngFile));
}

// This library cannot give the hidden note's text, so setup shows its parse error and ends before
// the worker runs.
TEST_F(InstallRun, ALibraryWithoutTheHiddenNoteEndsSetupAsTheDialogOpens) {
    WriteDistribution(source);
    Start(install, "English", source, "fails_message_92");
    HWND box = NextMessageBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Unable to Parse Text", MessageBoxText(box));
    Answer(box, IDOK);
    ExpectEndsWithExitCodeZero();
    EXPECT_FALSE(Exists(install)) << "the worker ran";
    EXPECT_EQ("<absent>", RecordValue(kFilePath));
}

// The colour of a point of a window as the screen shows it.
COLORREF ScreenColour(HWND window, int x, int y) {
    // Reads the screen, not the window, so the result is what is drawn there; a covering window
    // changes it.
    POINT point{x, y};
    ClientToScreen(window, &point);
    const WindowDc screen(nullptr);
    return GetPixel(screen.Get(), point.x, point.y);
}

// The common-screen picture of the record's language, found below Images on setup's drive,
// replaces the banner; without it the banner stays.
TEST_F(InstallRun, CommonScreenPictureReplacesTheBanner) {
    // The drive of the source folder, such as C:, followed by \Images.
    const std::string images = source.substr(0, 2) + "\\Images";
    // The test makes and deletes this folder, so an existing one would be removed by it.
    ASSERT_FALSE(Exists(images)) << images << " is in the way";
    struct Case {
        const char* what;
        bool picture;
    } const cases[] = {{"with the picture", true}, {"without it", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Afresh();
        if (c.picture) {
            MakeFolders(images);
            CopyFileA(BuildPath("dist/Images/SetupCommonScreenEnglish.bmp").c_str(),
                      (images + "\\SetupCommonScreenEnglish.bmp").c_str(), FALSE);
        }
        WriteDistribution(source);
        Start(install, "English", source);
        HWND dialog = ProgressDialog();
        ASSERT_NE(nullptr, dialog);
        HWND banner = GetDlgItem(dialog, IDC_PROGRESS_BANNER);
        // Both pictures are dark teal in the corner; the English one has a white flag with a red
        // cross just beside it, where the banner is teal too.
        auto teal = [](COLORREF colour) { return GetRValue(colour) < 60 && GetBValue(colour) > 40; };
        auto white = [](COLORREF colour) {
            return GetRValue(colour) > 200 && GetGValue(colour) > 200 && GetBValue(colour) > 200;
        };
        // Both cases need a teal corner; only with the picture must the flag's place be white.
        auto looksRight = [&] {
            const COLORREF flag = ScreenColour(banner, 8, 8);
            return teal(ScreenColour(banner, 2, 2)) && (c.picture ? white(flag) : teal(flag));
        };
        // Waits up to 10 s for the picture to be drawn before the final check.
        PollFor(looksRight, 10000);
        const COLORREF corner = ScreenColour(banner, 2, 2);
        const COLORREF flag = ScreenColour(banner, 8, 8);
        EXPECT_TRUE(looksRight()) << "corner " << int(GetRValue(corner)) << "," << int(GetGValue(corner)) << ","
                                  << int(GetBValue(corner)) << ", flag's place " << int(GetRValue(flag)) << ","
                                  << int(GetGValue(flag)) << "," << int(GetBValue(flag));
        // Escape ends setup so that the next case can start afresh.
        PressKey(dialog, VK_ESCAPE);
        ExpectEndsWithExitCodeZero();
        // Removed after each case so that the case without the picture sees none.
        RemoveTree(images);
    }
}

}  // namespace
