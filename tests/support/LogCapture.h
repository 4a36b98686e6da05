#pragma once
// Collects the log lines written while it lives, for tests that check messages.
#include <memory>
#include <string>
#include <vector>


class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const;
    int Count(const std::string& fragment) const;
    bool Contains(const std::string& fragment) const { return Count(fragment) > 0; }
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};
