/*
 * Picks the directory the game writes to, makes it ready and opens files in it. Resolve chooses a
 * path from the override or the environment; Prepare takes that choice, creates what is missing,
 * narrows its mode and looks through its entries. File-system failures come back as text for the
 * player. The directory in use is one process-wide path, empty until SetCurrent is called; Prepare
 * does not set it.
 */
#include "platform/prefs/DataDirectory.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* APP_FOLDER = "splashrun";
constexpr mode_t OWNER_ONLY = 0700;
constexpr mode_t OWNER_ONLY_FILE = 0600;
fs::path current;

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (a service, a bare container): the account database still knows.
    char buffer[4096];
    passwd entry{};
    passwd* found = nullptr;
    // The call returns 0 with found null when the user has no entry, so both are checked. pw_dir
    // points into buffer and is copied into the returned string.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return {};
}

DataDirectory::Result Failure(const fs::path& dir, const std::string& why) {
    return {{}, fmt::format("Cannot use the data directory {}: {}; pass --data-dir with a directory you can write",
                            dir.string(), why)};
}

}  // namespace

DataDirectory::Result DataDirectory::Resolve(const fs::path& overrideDir) {
    if (!overrideDir.empty()) return {overrideDir, {}};
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return {fs::path(xdg) / APP_FOLDER, {}};
    std::string home = HomeDirectory();
    if (home.empty()) return {{}, "Cannot find a data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir"};
    return {fs::path(home) / ".local" / "share" / APP_FOLDER, {}};
}

DataDirectory::Result DataDirectory::Prepare(const fs::path& overrideDir) {
    Result resolved = Resolve(overrideDir);
    if (!resolved.Ok()) return resolved;
    const fs::path& dir = resolved.path;
    fs::path partial;
    // Walks down from the root: /a/b is checked as /, /a, then /a/b. stat follows links, so a
    // parent that links to a directory passes.
    for (const fs::path& part : dir) {
        partial /= part;
        struct stat info {};
        if (stat(partial.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return Failure(dir, fmt::format("{} is not a directory", partial.string()));
            continue;
        }
        // Only an absent entry is created; another error, such as a parent that may not be
        // searched, stops here.
        if (errno != ENOENT) return Failure(dir, fmt::format("{}: {}", partial.string(), std::strerror(errno)));
        // Owner-only from the first moment; chmod because the umask may have taken more than asked.
        if (mkdir(partial.c_str(), OWNER_ONLY) == 0) {
            chmod(partial.c_str(), OWNER_ONLY);
        } else if (errno != EEXIST) {
            // EEXIST means another process made the entry between the stat and the mkdir, which is
            // no failure.
            return Failure(dir, fmt::format("cannot create {}: {}", partial.string(), std::strerror(errno)));
        }
    }
    // Creating files in a directory takes search permission as well as write permission.
    if (access(dir.c_str(), W_OK | X_OK) != 0) return Failure(dir, std::strerror(errno));
    struct stat info {};
    // Mode 0755 leaves 055 here and is tightened; a directory owned by another user keeps its
    // mode.
    if (stat(dir.c_str(), &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 077) != 0) {
        if (chmod(dir.c_str(), OWNER_ONLY) == 0)
            Log::Warning("The data directory {} was open to others (mode {:04o}); made it owner-only (0700)",
                         dir.string(), info.st_mode & 07777);
    }
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->is_symlink(ec))
            return Failure(dir, fmt::format("{} is a symbolic link; the game writes only its own files there: "
                                            "remove the link",
                                            it->path().string()));
    }
    // An error while opening or advancing the listing ends the loop and arrives here.
    if (ec) return Failure(dir, fmt::format("cannot list it: {}", ec.message()));
    return resolved;
}

// The caller owns the returned descriptor and must close it; error is written only on failure.
int DataDirectory::OpenOwnFile(const fs::path& file, int flags, std::string& error) {
    const int fd = ::open(file.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY_FILE);
    if (fd < 0) {
        error = errno == ELOOP ? fmt::format("{} is a symbolic link; the game writes only its own files there: "
                                             "remove the link",
                                             file.string())
                               : fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
        return -1;
    }
    struct stat info {};
    // Opening can also succeed on a device or a pipe, so the type is read from the descriptor,
    // which is the very file opened.
    if (fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = fmt::format("{} is not a regular file; remove it", file.string());
        return -1;
    }
    // A file made by an earlier version under a loose umask is tightened too.
    if (info.st_uid == geteuid() && (info.st_mode & 077) != 0) fchmod(fd, info.st_mode & 0700);
    return fd;
}

const fs::path& DataDirectory::Current() { return current; }

void DataDirectory::SetCurrent(const fs::path& dir) { current = dir; }

}  // namespace engine
