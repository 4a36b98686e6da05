/*
 * Checks where the game's data directory is, how it is created and who may use it. Resolve picks a
 * path from the override, XDG_DATA_HOME and HOME in that order; Prepare also creates the
 * directory, tightens its mode and refuses links inside it. OpenOwnFile applies the same
 * owner-only rule to single files, and DataDirectoryLock admits one holder at a time. The
 * environment and the umask belong to the whole process, so scoped helpers put them back after
 * each use.
 */
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/DataDirectoryLock.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace fs = std::filesystem;

namespace {

// Sets or clears one environment variable for the test's lifetime.
class ScopedEnv {
public:
    // A null value clears the variable, which is not the same as setting it to empty text. The
    // name is kept as a pointer and must outlive this object, while the old value is copied
    // because setenv may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty _old means the variable was not set before, so it is removed again and not left as
    // empty text.
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// Opens the umask so owner-only modes cannot come from it by chance.
class ScopedUmask {
public:
    // umask returns the mask it replaces, so setting the new one and saving the old one is a
    // single call.
    explicit ScopedUmask(mode_t mask) : _old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_old); }

private:
    mode_t _old;
};

mode_t Mode(const fs::path& dir) {
    struct stat info {};
    stat(dir.c_str(), &info);
    // Drops the file type bits and keeps the permissions together with the setuid, setgid and
    // sticky bits.
    return info.st_mode & 07777;
}

TEST(DataDirectoryTest, ResolvesOverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        const char* overrideDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"override wins", "/srv/run", "/xdg", "/home/p", "/srv/run"},
        {"xdg data home", "", "/xdg", "/home/p", "/xdg/splashrun"},
        {"no xdg", "", nullptr, "/home/p", "/home/p/.local/share/splashrun"},
        {"empty xdg", "", "", "/home/p", "/home/p/.local/share/splashrun"},
        {"relative xdg is ignored", "", "rel/data", "/home/p", "/home/p/.local/share/splashrun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        DataDirectory::Result result = DataDirectory::Resolve(c.overrideDir);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.path, fs::path(c.expected));
    }
}

TEST(DataDirectoryTest, CreatesMissingDirectoriesOwnerOnly) {
    TempDirectory temp;
    // The path is a temporary that lasts to the end of this statement, which is enough because
    // setenv copies the value.
    ScopedEnv xdg("XDG_DATA_HOME", (temp / "share").c_str());
    chmod(temp.Path().c_str(), 0755);
    // With this mask a plain mkdir would give 0755, so the 0700 below has to be asked for.
    ScopedUmask mask(022);

    DataDirectory::Result result = DataDirectory::Prepare();
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, temp / "share" / "splashrun");
    EXPECT_TRUE(fs::is_directory(result.path));
    EXPECT_EQ(Mode(result.path), 0700u);
    EXPECT_EQ(Mode(temp / "share"), 0700u);
    EXPECT_EQ(Mode(temp.Path()), 0755u);   // what existed is left as it was

    fs::path custom = temp / "custom" / "deeper";
    result = DataDirectory::Prepare(custom);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, custom);
    EXPECT_EQ(Mode(custom), 0700u);
    EXPECT_TRUE(DataDirectory::Prepare(custom).Ok());   // a second start finds it in place
}

TEST(DataDirectoryTest, PathThatCannotBeADirectoryGivesAMessage) {
    TempDirectory temp;
    std::ofstream(temp / "file") << "x";
    struct Case {
        const char* name;
        fs::path dir;
    };
    const Case cases[] = {
        {"the path is a file", temp / "file"},
        {"under a file", temp / "file" / "data"},
        {"deep under a file", temp / "file" / "a" / "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataDirectory::Result result = DataDirectory::Prepare(c.dir);
        EXPECT_FALSE(result.Ok());
        // The message names the whole path asked for, even when the obstacle is a file further up.
        EXPECT_NE(result.error.find(c.dir.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("--data-dir"), std::string::npos) << result.error;
    }
    EXPECT_TRUE(fs::is_regular_file(temp / "file"));
}

TEST(DataDirectoryTest, AnOpenDirectoryIsMadeOwnerOnlyWithAWarningAndALinkInItIsAnError) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    fs::create_directories(data);
    // chmod ignores the umask, so the mode is exactly the 0777 that the warning quotes.
    chmod(data.c_str(), 0777);
    {
        LogCapture log;
        ASSERT_TRUE(DataDirectory::Prepare(data).Ok());
        EXPECT_EQ(Mode(data), 0700u);
        EXPECT_EQ(log.Count("was open to others (mode 0777)"), 1);
        ASSERT_TRUE(DataDirectory::Prepare(data).Ok());
        EXPECT_EQ(log.Count("was open to others"), 1) << "an owner-only directory is used without a word";
    }
    // The link's target does not exist, so a check that followed the link would find nothing
    // there.
    fs::create_symlink(temp / "elsewhere", data / "analytics.jsonl");
    const DataDirectory::Result linked = DataDirectory::Prepare(data);
    EXPECT_FALSE(linked.Ok());
    EXPECT_NE(linked.error.find((data / "analytics.jsonl").string() + " is a symbolic link"), std::string::npos)
        << linked.error;
}

TEST(DataDirectoryTest, OwnFilesAreMadeOwnerOnlyAndNeverOpenedThroughALink) {
    TempDirectory temp;
    ScopedUmask mask(0);
    std::string error;
    // The flags carry no O_CREAT, yet the missing file is created: OpenOwnFile sees to that
    // itself.
    int fd = DataDirectory::OpenOwnFile(temp / "splashrun.log", O_WRONLY | O_APPEND, error);
    ASSERT_GE(fd, 0) << error;
    close(fd);
    EXPECT_EQ(Mode(temp / "splashrun.log"), 0600u);

    std::ofstream(temp / "loose") << "x";
    chmod((temp / "loose").c_str(), 0666);
    fd = DataDirectory::OpenOwnFile(temp / "loose", O_WRONLY | O_APPEND, error);
    ASSERT_GE(fd, 0) << error;
    close(fd);
    EXPECT_EQ(Mode(temp / "loose"), 0600u) << "a file an older version left open is tightened";

    std::ofstream(temp / "target") << "keep";
    fs::create_symlink(temp / "target", temp / "link.log");
    EXPECT_EQ(DataDirectory::OpenOwnFile(temp / "link.log", O_WRONLY | O_APPEND, error), -1);
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
}

TEST(DataDirectoryLockTest, OneHolderAtATime) {
    TempDirectory temp;
    std::string error;
    auto first = DataDirectoryLock::Take(temp.Path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(DataDirectoryLock::Take(temp.Path(), error));
    EXPECT_NE(error.find("in use by another copy of the game"), std::string::npos) << error;
    // The lock lives as long as the returned object, so dropping it is what lets the next Take
    // succeed.
    first.reset();
    EXPECT_TRUE(DataDirectoryLock::Take(temp.Path(), error)) << "released with its holder";
}

}  // namespace
