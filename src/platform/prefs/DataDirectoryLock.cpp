/*
 * Guards a data directory with an exclusive flock on one file in it. Take tries the lock without
 * waiting and builds the object only once it holds it, so an existing object means a held lock.
 * Closing the descriptor releases the lock; the file itself stays.
 */
#include "platform/prefs/DataDirectoryLock.h"

#include "platform/prefs/DataDirectory.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Take(const std::filesystem::path& dir, std::string& error) {
    const int fd = DataDirectory::OpenOwnFile(dir / FILE_NAME, O_RDWR, error);
    if (fd < 0) return nullptr;
    int code = 0;
    while ((code = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (code != 0) {
        // Saved first because close may overwrite errno.
        const int lockError = errno;
        ::close(fd);
        error = lockError == EWOULDBLOCK
                    ? fmt::format("The data in {} is in use by another copy of the game; close it first, or pass "
                                  "--data-dir with another directory",
                                  dir.string())
                    : fmt::format("Cannot lock the data directory {}: {}", dir.string(), std::strerror(lockError));
        return nullptr;
    }
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd));
}

DataDirectoryLock::~DataDirectoryLock() { ::close(_fd); }

}  // namespace engine
