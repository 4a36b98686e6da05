// What the game does with its data directory when it is not as the game left it:
// links planted in it, loose permissions, a second copy of the game, a signal.
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Puts the data directory into states the game did not leave behind and checks what the real
// binary does with them. Short runs go through RunGame, which returns output and exit code; where
// the game has to be alive while something else happens, StartGame leaves it in the background and
// WaitForFile tells when it has got far enough. The test that starts such a process also has to
// signal it and wait for it. Afterwards the files themselves are examined: content, permissions,
// stored values and whether the write-ahead log is gone.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Masks out the file type and keeps the permission bits with setuid, setgid and sticky, so the
// result compares directly with 0700 or 0600. If stat fails, the zeroed struct gives 0, which
// matches neither.
mode_t Mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Starts the game in the background; the caller waits for it.
pid_t StartGame(const std::string& dataDir, const char* seconds) {
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        execl(SPLASHRUN_BINARY, SPLASHRUN_BINARY, "--headless", "--autoplay", "--seconds", seconds, "--log-level",
              "warning", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. Without it the child would return into the test and run the
        // rest of it a second time.
        _exit(127);
    }
    return child;
}

// Generous: a sanitized build on a busy machine takes seconds to check its assets.
bool WaitForFile(const fs::path& file) {
    // 2400 tries of 25 milliseconds make a limit of about 60 seconds. The check after the loop
    // tells a file that appeared from a wait that ran out.
    for (int i = 0; i < 2400 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return fs::exists(file);
}

TEST(DataDirectoryAppTest, ALinkOrAStrangerInTheDataDirectoryIsNamedAndNothingIsWrittenThroughIt) {
    for (const char* name : {"analytics.jsonl", "splashrun.log", "preferences.sqlite3", "preferences.sqlite3-wal"}) {
        SCOPED_TRACE(name);
        TempDirectory temp;
        const fs::path data = temp / "data";
        fs::create_directories(data);
        const fs::path target = temp / "target";
        // The target exists and has known content, so a game that followed the link would change
        // it and the comparison below would notice.
        std::ofstream(target) << "not the game's\n";
        fs::create_symlink(target, data / name);
        const GameRun run = RunGame("--headless --frames 5 --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find((data / name).string() + " is a symbolic link"), std::string::npos) << run.output;
        EXPECT_EQ(ReadText(target), "not the game's\n") << "written through the link";
    }
    TempDirectory temp;
    // A directory stands where the log file belongs. It is no link, so this has to be reported as
    // a failure to write, with the same exit code.
    fs::create_directories(temp / "data" / "splashrun.log");
    const GameRun run = RunGame("--headless --frames 5 --data-dir " + (temp / "data").string());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("Cannot write the log"), std::string::npos) << run.output;
}

TEST(DataDirectoryAppTest, FilesAreOwnerOnlyAndAnOpenDirectoryIsClosedWithAWarning) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    fs::create_directories(data);
    // Set with chmod because the mode of a directory created above is cut down by the umask.
    chmod(data.c_str(), 0777);
    // The game inherits the umask. With 0 nothing is masked, so the owner-only modes checked below
    // must come from the game itself and not from the settings of whoever runs the tests. It is
    // put back right after the run.
    const mode_t old = umask(0);
    const GameRun run = RunGame("--headless --autoplay --levels 1 --data-dir " + data.string());
    umask(old);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("was open to others (mode 0777); made it owner-only"), std::string::npos) << run.output;
    EXPECT_EQ(Mode(data), 0700u);
    for (const char* name : {"preferences.sqlite3", "splashrun.log", "analytics.jsonl", "splashrun.lock"}) {
        ASSERT_TRUE(fs::exists(data / name)) << name;
        EXPECT_EQ(Mode(data / name), 0600u) << name;
    }
}

TEST(DataDirectoryAppTest, ASecondCopyOnTheSameDataSaysItIsInUseAndTouchesNothing) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    // Long enough in game time to outlast the test: a headless run plays many times faster than real time.
    const pid_t first = StartGame(data.string(), "3600");
    ASSERT_TRUE(WaitForFile(data / "preferences.sqlite3"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Runs while the first copy is still alive. The result is checked only after that copy is
    // killed, so a failed expectation does not leave it running.
    const GameRun second = RunGame("--headless --frames 5 --data-dir " + data.string());
    kill(first, SIGKILL);
    // Waits until the killed process has really ended, so its lock is released before the next run
    // asks for it.
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("is in use by another copy of the game"), std::string::npos) << second.output;
    // The kernel lets go of a killed holder's lock at once.
    const GameRun after = RunGame("--headless --frames 5 --data-dir " + data.string());
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST(DataDirectoryAppTest, InterruptAndTerminateEndTheRunCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempDirectory temp;
        const fs::path data = temp / "data";
        const pid_t game = StartGame(data.string(), "600");
        ASSERT_TRUE(WaitForFile(data / "analytics.jsonl"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(game, signal);
        int status = 0;
        const auto asked = std::chrono::steady_clock::now();
        waitpid(game, &status, 0);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
        // The exit status is meaningful only for a process that ended by exiting, so this has to
        // hold before WEXITSTATUS is read.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal's default action, not by the game";
        // Follows the shell's convention: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        // SQLite removes the write-ahead log when the last connection closes in order, so a
        // leftover file means that the store was still open at exit.
        EXPECT_FALSE(fs::exists(data / "preferences.sqlite3-wal")) << "the store was not closed";
        const std::string events = ReadText(data / "analytics.jsonl");
        ASSERT_FALSE(events.empty());
        // A final newline shows that the last event was written as a whole line and not cut off by
        // the signal. The check for an empty text comes first because back() needs at least one
        // character.
        EXPECT_EQ(events.back(), '\n');
        EXPECT_NE(ReadText(data / "splashrun.log").find("Stopped by signal"), std::string::npos);
    }
}

TEST(DataDirectoryAppTest, AStoredLevelIndexAtTheTopOfTheRangeStaysPositive) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    fs::create_directories(data);
    // The store is a temporary, released at the end of the statement, before the game opens the
    // same file. The value is one below the largest int, so the first level played is printed as
    // 2147483647 and the second would be past the range.
    PreferenceStore::Open(data / PreferenceStore::FILE_NAME)->SetInt("HighScoreLevelIndex", 2147483646);
    const GameRun run = RunGame("--headless --autoplay --levels 2 --log-level off --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("level=2147483647 outcome=win"), std::string::npos) << run.output;
    // A number that wrapped around would be printed with a minus sign. The stored index must
    // likewise stay at 2147483647 after the second level.
    EXPECT_EQ(run.output.find("level=-"), std::string::npos) << run.output;
    EXPECT_EQ(PreferenceStore::Open(data / PreferenceStore::FILE_NAME)->GetInt("HighScoreLevelIndex"), 2147483647);
}

}  // namespace
