#pragma once
// Where the game keeps what it writes: the preference store, the log, the analytics file.
#include <filesystem>
#include <string>

namespace engine {

class DataDirectory {
public:
    struct Result {
        std::filesystem::path path;   // set when it worked
        std::string error;            // says what failed and what to do, when it did not
        bool Ok() const { return error.empty(); }
    };

    // The --data-dir value when given (not empty), else $XDG_DATA_HOME/splashrun,
    // else ~/.local/share/splashrun. Touches nothing on disk.
    static Result Resolve(const std::filesystem::path& overrideDir = {});
    // Resolves, then creates the directory and missing parents owner-only (0700)
    // and checks that it can be written. An existing directory open to others is
    // made owner-only with a warning; a symbolic link inside it is an error naming
    // it, since the game would write through it to wherever it points.
    static Result Prepare(const std::filesystem::path& overrideDir = {});

    // Opens (creating, owner-only 0600) one of the game's files in the directory
    // for appending or writing, never through a symbolic link; -1 with `error`.
    static int OpenOwnFile(const std::filesystem::path& file, int flags, std::string& error);

    // The directory this run writes to, set by the app once prepared; empty
    // when there is none (tests, tools), and then nothing is written.
    static const std::filesystem::path& Current();
    static void SetCurrent(const std::filesystem::path& dir);
};

}  // namespace engine
