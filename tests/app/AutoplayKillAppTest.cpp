// Killing the game at any moment of a bot's run loses no banked coin and no
// completed level. Coins the bot spends in the shop are counted in what they
// bought (StoredWealth).
#include "platform/prefs/PreferenceStore.h"
#include "support/StoredWealth.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

struct Progress {
    StoredWealth wealth;
    int levelIndex = 0;
};

Progress Stored(const std::filesystem::path& data) {
    Progress progress{StoredWealth::Of(data), 0};
    auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
    progress.levelIndex = store->GetInt("HighScoreLevelIndex");
    return progress;
}

// Runs the bot, reads its outcome lines and kills it with SIGKILL after
// `linesBeforeKill` lines plus `extraMicros`; returns the last line's wallet.
int RunAndKill(const std::filesystem::path& data, int linesBeforeKill, useconds_t extraMicros, int& lastLevel) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        const std::string dir = data.string();
        execl(SPLASHRUN_BINARY, SPLASHRUN_BINARY, "--headless", "--autoplay", "--levels", "12", "--log-level", "off",
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    static const std::regex line(R"(^level=(\d+) outcome=win coins=\d+ wallet=(\d+) .*)");
    char buffer[512];
    int wallet = -1, seen = 0;
    std::cmatch m;
    while (seen < linesBeforeKill && fgets(buffer, sizeof buffer, out)) {
        if (std::regex_search(buffer, m, line)) {
            lastLevel = std::stoi(m[1].str());
            wallet = std::stoi(m[2].str());
            ++seen;
        }
    }
    usleep(extraMicros);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    fclose(out);
    return wallet;
}

TEST(AutoplayKillAppTest, NoBankedCoinOrCompletedLevelIsLostToAKill) {
    TempDirectory temp;
    const auto data = temp.Path() / "data";
    Progress before;
    for (const useconds_t extra : {0u, 700u, 2000u, 5000u, 12000u}) {
        int lastLevel = 0;
        const int printedWallet = RunAndKill(data, 1, extra, lastLevel);
        ASSERT_GE(printedWallet, 0) << "the bot printed no win";
        const Progress after = Stored(data);
        // What was owned before this run is still owned; the line's wallet is after the run's purchases so far.
        EXPECT_GE(after.wealth.total(), printedWallet + before.wealth.itemsValue)
            << "a banked coin was lost (kill " << extra << " us after a win)";
        EXPECT_GE(after.levelIndex, lastLevel) << "a completed level was lost";
        EXPECT_GE(after.wealth.total(), before.wealth.total());
        EXPECT_GE(after.levelIndex, before.levelIndex);
        before = after;
    }
}

}  // namespace
