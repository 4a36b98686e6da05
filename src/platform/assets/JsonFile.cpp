/*
 * Turns a file or a text into a JSON document and reports unusable input as a message. Read opens
 * the path, checks the kind and size of what it opened, collects the bytes and hands them to
 * Parse. Parse measures the nesting first and then runs the library's parser, whose exceptions
 * become text through Reason. ToFloat is a separate helper that narrows a number already parsed.
 */
#include "platform/assets/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The deepest nesting of the text, counted outside strings; stops early past the limit.
int NestingDepth(std::string_view text) {
    // The text {"a": [1]} gives 2, while brackets inside a string count for nothing. The result is
    // at most MAX_DEPTH + 1, which is enough for Parse to refuse the text before the parser sees
    // it.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash shields just the next character, so an escaped quote does not end the
            // string and the second of two backslashes shields nothing.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > JsonFile::MAX_DEPTH) return deepest;
        } else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

std::string ReadError(int code) { return fmt::format("cannot read the file: {}", std::strerror(code)); }

}  // namespace

bool JsonFile::ToFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    // Checked as a double first: 1e39 is finite there but beyond a float, and converting it would
    // be undefined. On false, out keeps its old value.
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

std::string JsonFile::Reason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (what.starts_with("[json.exception.")) {
        if (const size_t end = what.find("] "); end != std::string::npos) what.erase(0, end + 2);
    }
    return what;
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, std::string& error) {
    if (NestingDepth(text) > MAX_DEPTH) {
        error = fmt::format("nested deeper than {} levels of objects and arrays", MAX_DEPTH);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = "not valid JSON: " + Reason(e);
        return std::nullopt;
    }
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::string& error) {
    // O_NONBLOCK: a FIFO or device given by mistake must not hang the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = ReadError(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::string text;
    // Asking the descriptor and not the path describes the very file that will be read, even if
    // the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        error = ReadError(errno);
    } else if (S_ISDIR(info.st_mode)) {
        error = "is a directory, not a JSON file";
    } else if (!S_ISREG(info.st_mode)) {
        error = "is not a regular file (a device, pipe or socket); give a JSON file";
    } else if (static_cast<unsigned long long>(info.st_size) > MAX_BYTES) {
        error = fmt::format("is {} bytes; a JSON file here is at most {} bytes", info.st_size, MAX_BYTES);
    } else {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the read before any byte arrived, so trying again loses
            // nothing.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = ReadError(errno);
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<size_t>(n));
            // Files such as those under /proc report no size: the limit holds as they are read.
            if (text.size() > MAX_BYTES) {
                error = fmt::format("is more than {} bytes; a JSON file here is at most that", MAX_BYTES);
                break;
            }
        }
    }
    ::close(fd);
    // The steps above signal failure through error alone, so the caller has to pass in an empty
    // string; an old message would reject a good file.
    if (!error.empty()) return std::nullopt;
    return Parse(text, error);
}

}  // namespace engine
