#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace fs = std::filesystem;

namespace {

constexpr int BURST_LENGTH = 1'000'000;   // far more than a child lives to set

// The child's whole life: set "k" to 1, 2, 3 ... and report each set once it has returned.
[[noreturn]] void RunBurst(const fs::path& file, int reportFd) {
    auto store = PreferenceStore::Open(file);
    for (int value = 1; value <= BURST_LENGTH; ++value) {
        store->SetInt("k", value);
        if (write(reportFd, &value, sizeof value) != sizeof value) _exit(2);
    }
    _exit(0);
}

bool ReadReport(int fd, int& value) { return read(fd, &value, sizeof value) == sizeof value; }

TEST(PreferenceStoreCrashTest, KilledMidBurstKeepsEveryReturnedSet) {
    struct Round {
        int killAfterReports;   // 0: while it may still be opening the store
        int extraDelayUs;       // lets the kill land at other points of a commit
        // Around 1000 sets the log is folded back into the store: a kill may land there too.
    };
    const Round rounds[] = {{0, 0}, {0, 3000}, {1, 0}, {25, 0}, {25, 400}, {120, 150}, {1000, 0}, {1000, 250}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(::testing::Message() << "kill after " << round.killAfterReports << " reports + "
                                          << round.extraDelayUs << " us");
        TempDirectory dir;
        fs::path file = dir / "prefs.sqlite3";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunBurst(file, fds[1]);
        }
        close(fds[1]);

        int lastReturned = 0;
        for (int reports = 0; reports < round.killAfterReports && ReadReport(fds[0], lastReturned); ++reports) {}
        if (round.extraDelayUs > 0) usleep(round.extraDelayUs);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
        // Reports already in the pipe were sent after their set returned: they count too.
        for (int value; ReadReport(fds[0], value);) lastReturned = value;
        close(fds[0]);
        EXPECT_GE(lastReturned, round.killAfterReports);

        LogCapture capture;
        auto store = PreferenceStore::Open(file);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        }
        int stored = store->GetInt("k");
        EXPECT_GE(stored, lastReturned);
        EXPECT_LE(stored, lastReturned + 1);   // at most the one set that was under way
    }
}

}  // namespace

// A child that dies inside a batch leaves none of its sets; one that commits leaves all.
TEST(PreferenceStoreCrashTest, BatchIsAllOrNothingAcrossAKill) {
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "killed before commit");
        TempDirectory dir;
        const fs::path file = dir / "prefs.sqlite3";
        {
            auto store = PreferenceStore::Open(file);
            store->SetInt("wallet", 500);
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = PreferenceStore::Open(file);
            store->BeginBatch();
            store->SetInt("wallet", 200);
            store->SetInt("Slot 3", 1);
            store->BeginBatch();   // nested: only the outer commit writes
            store->SetInt("SlotID 3", 77);
            store->CommitBatch();
            if (commit) store->CommitBatch();
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("wallet"), commit ? 200 : 500);
        EXPECT_EQ(store->HasKey("Slot 3"), commit);
        EXPECT_EQ(store->GetInt("SlotID 3"), commit ? 77 : 0);
    }
}
