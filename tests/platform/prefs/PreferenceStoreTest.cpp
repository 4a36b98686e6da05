/*
 * Exercises the preference store against real SQLite files, healthy and broken. Open has three
 * outcomes: a working store, a fresh store after a damaged file was renamed with a .damaged-
 * suffix, or null when the file is held, unreachable or a link. The tests prepare a file, capture
 * the log, open the store, and then compare values, log lines and raw bytes. Log captures start
 * after the preparation, so that the line counts cover just the opening under test.
 */
#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be read gives an empty string and no error, so callers that
// depend on the content check that it is not empty.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Garbage(size_t size, unsigned seed) {
    // The standard fixes this generator's output for a given seed, so a seed names the same bytes
    // on each run and different seeds give different files.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves this helper alone, not the test that called it; the failure is still recorded.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must be released by it. After a success it is null,
    // which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

// The moved-aside copies of the store (not their journals), oldest name first.
std::vector<fs::path> AsideCopies(const fs::path& file) {
    std::string prefix = file.filename().string() + ".damaged-";
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        std::string name = entry.path().filename().string();
        // Journals are moved under the same prefix, so without this filter one damaged store could
        // count as two or more copies.
        bool journal = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with(prefix) && !journal) copies.push_back(entry.path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempDirectory dir;
    // Declared after dir, because its initial value is built from it.
    fs::path file = dir / "prefs.sqlite3";
};

TEST_F(PreferenceStoreTest, KeepsTheContractInMemoryAndOnDisk) {
    for (bool onDisk : {false, true}) {
        SCOPED_TRACE(onDisk ? "file store" : "memory store");
        std::unique_ptr<PreferenceStore> store = onDisk ? PreferenceStore::Open(file) : PreferenceStore::OpenInMemory();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->IsPersistent(), onDisk);
        EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 0);
        EXPECT_FALSE(store->HasKey("ScoreMoneyKey"));

        struct Case {
            std::string key;
            int value;
        };
        const Case cases[] = {
            {"ScoreMoneyKey", 250}, {"scoremoneykey", -7}, {"SCOREMONEYKEY", 3},   // keys are case-sensitive
            {"Slot 3", INT_MAX},    {"SlotID 3", INT_MIN}, {"HighScoreLevelIndex", 0},
            {"", 11},               {"Key with ünïcode", 42},
        };
        // All keys are written before the first is read, so two keys that were wrongly treated as
        // one would show as a wrong value.
        for (const Case& c : cases) store->SetInt(c.key, c.value);
        for (const Case& c : cases) {
            EXPECT_TRUE(store->HasKey(c.key)) << c.key;   // a key set to 0 exists all the same
            EXPECT_EQ(store->GetInt(c.key), c.value) << c.key;
        }

        // A view into a longer text is the view, not the text up to its end.
        std::string_view longer = "Slot 1234";
        // The view covers the six characters "Slot 1". Reading on to the terminator would store
        // the key "Slot 1234" instead.
        store->SetInt(longer.substr(0, 6), 9);
        EXPECT_EQ(store->GetInt("Slot 1"), 9);
        EXPECT_FALSE(store->HasKey("Slot 1234"));

        store->SetInt("ScoreMoneyKey", 90);
        EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 90);
        store->DeleteKey("ScoreMoneyKey");
        // Deleting a key that does not exist must do nothing, in memory as well as on disk.
        store->DeleteKey("never set");
        EXPECT_FALSE(store->HasKey("ScoreMoneyKey"));
        EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 0);
        EXPECT_EQ(store->GetInt("scoremoneykey"), -7);
        store->SetInt("ScoreMoneyKey", 5);
        EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 5);
    }
}

TEST_F(PreferenceStoreTest, KeepsValuesAcrossReopen) {
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("HighScoreLevelIndex", 12);
        store->SetInt("PiggyBankKey", INT_MIN);
        store->SetInt("Slot 0", 1);
        // The inner scope ends after this, which closes the store, so the values below can come
        // only from the file.
        store->DeleteKey("Slot 0");
    }
    LogCapture capture;
    auto reopened = PreferenceStore::Open(file);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("HighScoreLevelIndex"), 12);
    EXPECT_EQ(reopened->GetInt("PiggyBankKey"), INT_MIN);
    EXPECT_FALSE(reopened->HasKey("Slot 0"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(AsideCopies(file).empty());
}

TEST_F(PreferenceStoreTest, TwoOpenStoresOnOneFileShareIt) {
    auto first = PreferenceStore::Open(file);
    LogCapture capture;
    auto second = PreferenceStore::Open(file);
    first->SetInt("GameConfigVariant", 2);
    // The second store was opened before this value was written, so it must read the shared file
    // and not a copy taken at opening.
    EXPECT_EQ(second->GetInt("GameConfigVariant"), 2);
    second->SetInt("GameConfigVariant", 3);
    EXPECT_EQ(first->GetInt("GameConfigVariant"), 3);
    EXPECT_TRUE(second->IsPersistent());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PreferenceStoreTest, DamagedStoreIsMovedAsideIntactAndTheGameStartsClean) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // The 16 bytes in the second case are the 15 visible characters plus the terminating zero,
    // which is the complete SQLite header string. That file passes for a database until the
    // content after it is read.
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, Garbage(3000, 1)); }},
        {"database header then garbage",
         [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3", 16) + Garbage(8000, 2)); }},
        {"truncated store",
         [](const fs::path& f) {
             // Creates the prefs table that the inserts below need. The temporary store is closed
             // at the end of the statement, before the file is changed directly.
             PreferenceStore::Open(f)->SetInt("ScoreMoneyKey", 1);
             std::string rows = "BEGIN;";
             for (int i = 0; i < 3000; ++i) rows += "INSERT INTO prefs VALUES ('Slot " + std::to_string(i) + "', 1);";
             Sql(f, rows + "COMMIT;");
             std::string whole = ReadBytes(f);
             ASSERT_GT(whole.size(), 16384u);
             // The extra 100 bytes make the cut fall inside a page. With 4096-byte pages, a file
             // of 20480 bytes is cut at 10340, which is two whole pages and 2148 bytes of a third.
             WriteBytes(f, whole.substr(0, whole.size() / 2 + 100));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory caseDir;
        fs::path store = caseDir / "prefs.sqlite3";
        c.damage(store);
        // Read before Open moves the file away, to have something to compare the copy with.
        std::string damagedBytes = ReadBytes(store);
        ASSERT_FALSE(damagedBytes.empty());

        LogCapture capture;
        auto opened = PreferenceStore::Open(store);
        ASSERT_TRUE(opened->IsPersistent());
        EXPECT_FALSE(opened->HasKey("ScoreMoneyKey"));
        opened->SetInt("ScoreMoneyKey", 77);

        std::vector<fs::path> copies = AsideCopies(store);
        ASSERT_EQ(copies.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch prints this message and not thousands of
        // binary bytes.
        EXPECT_TRUE(ReadBytes(copies[0]) == damagedBytes) << "the moved copy differs from the damaged file";
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].find(copies[0].string()), std::string::npos) << capture.Lines()[0];

        // Closes the replacement so that the next Open reads it from disk. That opening must be
        // silent, since the damage was dealt with once.
        opened.reset();
        capture.Clear();
        EXPECT_EQ(PreferenceStore::Open(store)->GetInt("ScoreMoneyKey"), 77);
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST_F(PreferenceStoreTest, SecondDamageKeepsTheFirstCopy) {
    const std::string firstBytes = Garbage(2000, 3), secondBytes = Garbage(2000, 4);
    WriteBytes(file, firstBytes);
    PreferenceStore::Open(file);
    WriteBytes(file, secondBytes);
    PreferenceStore::Open(file);

    std::vector<fs::path> copies = AsideCopies(file);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> kept = {ReadBytes(copies[0]), ReadBytes(copies[1])};
    // Searches both copies for each content, so the test does not depend on the order in which the
    // names sort.
    EXPECT_NE(std::find(kept.begin(), kept.end(), firstBytes), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), secondBytes), kept.end());
}

TEST_F(PreferenceStoreTest, WriteAheadLogOfADamagedStoreGoesAsideWithIt) {
    // A live log left by another database; replayed into the fresh store it would bring that database back.
    fs::path other = dir / "other.sqlite3";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // Automatic checkpoints are off, so the new table and its row stay in the log and are not
    // folded into the main file.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                     "CREATE TABLE scores (points INTEGER); INSERT INTO scores VALUES (1);", nullptr, nullptr, nullptr);
    // Copied while the connection is open: closing the last connection folds the log into the
    // database and deletes it.
    fs::copy_file(dir / "other.sqlite3-wal", dir / "prefs.sqlite3-wal");
    sqlite3_close(db);
    const std::string logBytes = ReadBytes(dir / "prefs.sqlite3-wal");
    ASSERT_FALSE(logBytes.empty());
    WriteBytes(file, Garbage(3000, 5));

    LogCapture capture;
    auto opened = PreferenceStore::Open(file);
    EXPECT_TRUE(opened->IsPersistent());
    opened->SetInt("ScoreMoneyKey", 1);
    EXPECT_EQ(opened->GetInt("ScoreMoneyKey"), 1);
    EXPECT_EQ(capture.Lines().size(), 1u);
    std::vector<fs::path> copies = AsideCopies(file);
    ASSERT_EQ(copies.size(), 1u);
    fs::path asideLog = copies[0];
    // The log must keep its tie to the moved store, which SQLite makes by name: the database's
    // file name followed by -wal.
    asideLog += "-wal";
    EXPECT_TRUE(ReadBytes(asideLog) == logBytes) << "the moved log differs from the one left behind";
}

TEST_F(PreferenceStoreTest, ExtraTablesAndIndicesAreLeftAloneAndTheProgressKept) {
    PreferenceStore::Open(file)->SetInt("ScoreMoneyKey", 360);
    // Neither an unknown table nor an index on the store's own table may count as damage, or the
    // saved progress would be moved away.
    Sql(file, "CREATE TABLE extra (x INTEGER); INSERT INTO extra VALUES (7); CREATE INDEX extra_x ON extra (x);"
              "CREATE INDEX prefs_by_value ON prefs (value);");
    fs::path other = dir / "other.sqlite3";
    Sql(other, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");

    LogCapture capture;
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 360);
    store->SetInt("ScoreMoneyKey", 470);
    auto shared = PreferenceStore::Open(other);   // a database without our table gains it
    ASSERT_TRUE(shared);
    shared->SetInt("ScoreMoneyKey", 5);
    EXPECT_TRUE(capture.Lines().empty());
    // Both stores are closed before the directory is searched and the files are opened again.
    store.reset();
    shared.reset();
    EXPECT_TRUE(AsideCopies(file).empty());
    EXPECT_TRUE(AsideCopies(other).empty());
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("ScoreMoneyKey"), 470);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    // Asks SQLite directly, because the store offers no access to tables other than its own.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM scores", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1) << "the other program's rows are kept";
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, StoreHeldByAnotherProgramIsWaitedForThenLeftAlone) {
    PreferenceStore::Open(file)->SetInt("ScoreMoneyKey", 55);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // In exclusive locking mode the lock outlasts the transaction, so the holder has to close its
    // connection as well as commit.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string healthyBytes = ReadBytes(file);

    LogCapture capture;
    const auto started = std::chrono::steady_clock::now();
    auto store = PreferenceStore::Open(file);   // waits out its busy timeout, then gives up
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(store);
    // The lower bound shows that Open waited before returning null, and did not fail at the first
    // busy answer.
    EXPECT_GE(waited, std::chrono::seconds(4)) << "a busy store is waited for before giving up";
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("Another program holds it"), std::string::npos) << capture.Lines()[0];
    EXPECT_TRUE(AsideCopies(file).empty());
    EXPECT_TRUE(ReadBytes(file) == healthyBytes);

    // Released within the wait: the store opens as if nothing had happened.
    std::thread release([holder] {
        // Half a second is well within the wait of at least four seconds measured above, so the
        // second Open should succeed.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    });
    auto waitedFor = PreferenceStore::Open(file);
    // Joined before the assertion, because a failed ASSERT returns at once and destroying a thread
    // that is still joinable ends the process.
    release.join();
    ASSERT_TRUE(waitedFor);
    EXPECT_EQ(waitedFor->GetInt("ScoreMoneyKey"), 55);
}

TEST_F(PreferenceStoreTest, StoreThatCannotBeOpenedIsLeftUntouched) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make;   // returns the file whose bytes must not change
    };
    // Each case puts an obstacle at the store's path. An empty return path means that there are no
    // bytes to compare, as with the directory and the missing folder.
    const Case cases[] = {
        {"a directory in its place", [](const fs::path& f) { fs::create_directory(f); return fs::path(); }},
        {"a symbolic link to a good store",
         [](const fs::path& f) {
             fs::path target = f.parent_path() / "elsewhere.sqlite3";
             // The target is a healthy store, so the link itself is the sole reason for Open to
             // refuse it.
             PreferenceStore::Open(target)->SetInt("ScoreMoneyKey", 9);
             fs::create_symlink(target, f);
             return target;
         }},
        {"a missing folder", [](const fs::path&) { return fs::path(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory caseDir;
        // For this case the parent folder is absent too, and the last check of the loop makes sure
        // that Open did not create it.
        fs::path store = std::string(c.name) == "a missing folder" ? caseDir / "missing" / "prefs.sqlite3"
                                                                    : caseDir / "prefs.sqlite3";
        const fs::path watched = c.make(store);
        const std::string before = watched.empty() ? std::string() : ReadBytes(watched);
        LogCapture capture;
        EXPECT_FALSE(PreferenceStore::Open(store));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].find(store.string()), std::string::npos) << capture.Lines()[0];
        EXPECT_NE(capture.Lines()[0].find("left as it is"), std::string::npos) << capture.Lines()[0];
        if (!watched.empty()) { EXPECT_TRUE(ReadBytes(watched) == before); }
        // AsideCopies lists the parent folder and would throw if it did not exist, so the missing
        // folder is skipped.
        EXPECT_TRUE(fs::exists(store.parent_path()) ? AsideCopies(store).empty() : true);
        EXPECT_FALSE(fs::exists(caseDir / "missing"));
    }
}

// Permissions only hold for an ordinary user: as root the check runs in a child
// that has become "nobody".
template <typename Body>
int AsAnOrdinaryUser(Body body) {
    // The body runs in a copy of this process, so whatever it changes in memory is lost. Its
    // result comes back as the exit code, and a failed expectation inside it would not reach the
    // parent.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, since a process that has given up root may no longer change
        // it. Code 90 marks a failed switch of user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit ends the child without unwinding the stack, so the destructors of the fixture and
        // the test objects copied from the parent do not run here.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives 99, a value that none of the bodies below returns.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(PreferenceStoreTest, StoreWithoutPermissionIsLeftUntouchedAndAReadOnlyOneSaysSoUpFront) {
    PreferenceStore::Open(file)->SetInt("ScoreMoneyKey", 360);
    const std::string healthyBytes = ReadBytes(file);
    // The directory is the user's; the store in it is not theirs to write.
    if (geteuid() == 0) { ASSERT_EQ(chown(dir.Path().c_str(), 65534, 65534), 0); }
    chmod(dir.Path().c_str(), 0755);

    chmod(file.c_str(), 0);
    EXPECT_EQ(AsAnOrdinaryUser([&] { return PreferenceStore::Open(file) ? 1 : 0; }), 0)
        << "a store the user cannot read is not opened";
    EXPECT_TRUE(ReadBytes(file) == healthyBytes);
    EXPECT_TRUE(AsideCopies(file).empty()) << "a permissions problem is no damage";

    chmod(file.c_str(), 0444);
    // The exit code tells which check failed: 1 for opening or reading, 2 for the warning at
    // opening, 3 for extra lines after the writes.
    const int readOnly = AsAnOrdinaryUser([&] {
        LogCapture capture;
        auto store = PreferenceStore::Open(file);
        if (!store || !store->IsReadOnly() || store->GetInt("ScoreMoneyKey") != 360) return 1;
        if (capture.Count("is read-only") != 1) return 2;
        // Writes to a read-only store are dropped; the byte comparison at the end confirms that
        // the file did not change.
        store->SetInt("ScoreMoneyKey", 1);
        store->SetInt("HighScoreLevelIndex", 1);
        return capture.Lines().size() == 1 ? 0 : 3;   // said once, not at every write
    });
    chmod(file.c_str(), 0600);
    EXPECT_EQ(readOnly, 0);
    EXPECT_TRUE(ReadBytes(file) == healthyBytes);
}

TEST_F(PreferenceStoreTest, StoreFilesAreOwnerOnlyWhateverTheUmask) {
    // With no bits masked, the 0600 expected below must come from the store's own choice of mode.
    const mode_t old = umask(0);
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("ScoreMoneyKey", 1);
        // Checked while the store is open and has been written to: SQLite removes the -wal and
        // -shm files when the last connection closes cleanly. The first suffix stands for the
        // database itself.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path part = file;
            part += suffix;
            struct stat info {};
            ASSERT_EQ(stat(part.c_str(), &info), 0) << part;
            EXPECT_EQ(info.st_mode & 0777, 0600u) << part;
        }
    }
    umask(old);
}

}  // namespace
