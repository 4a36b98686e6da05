#pragma once
// One running game per data directory: two copies on one store would each bank
// their own wallet over the other's. The lock is the kernel's, so it is gone
// with the process however the process ends.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DataDirectoryLock {
public:
    static constexpr std::string_view FILE_NAME = "splashrun.lock";

    // Holds `dir` until destroyed; null with `error` when another process holds it
    // or the lock file cannot be made.
    static std::unique_ptr<DataDirectoryLock> Take(const std::filesystem::path& dir, std::string& error);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace engine
