/*
 * Runs the command through popen's shell, drains the output to its end and only then reaps the
 * shell for its status.
 */
#include "support/GameProcess.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>


GameRun RunGame(const std::string& arguments, const std::string& prefix) {
    const std::string command = prefix + std::string(SPLASHRUN_BINARY) + " " + arguments + " 2>&1";
    GameRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code, so it reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
