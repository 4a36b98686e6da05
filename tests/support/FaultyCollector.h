#pragma once
// An HTTP collector in the test process that takes the game's JSON batches
// and misbehaves on cue: each request takes the next fault of its script
// (then answers 200 once the script is used up). It records every event id
// it was sent, including those of requests it then failed.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class FaultyCollector {
public:
    struct Fault {
        enum class Kind { Answer, Slow, Drop } kind = Kind::Answer;
        int status = 200;
        std::string retryAfter;  // header value, when not empty
        std::chrono::milliseconds delay{0};  // Slow: answers 200 after this long
        std::string body;
    };
    static Fault Status(int status, std::string retryAfter = {}, std::string body = {}) {
        return {Fault::Kind::Answer, status, std::move(retryAfter), {}, std::move(body)};
    }
    static Fault Slow(std::chrono::milliseconds delay) { return {Fault::Kind::Slow, 200, {}, delay, {}}; }
    // Reads the batch, then closes the connection without an answer.
    static Fault Drop() { return {Fault::Kind::Drop, 0, {}, {}, {}}; }

    struct Request {
        std::chrono::steady_clock::time_point at;
        std::vector<std::string> eventIds;
        int64_t dropped = 0;
        bool acknowledged = false;  // answered (or about to be) with a 2xx
        std::string contentEncoding;
    };

    explicit FaultyCollector(std::vector<Fault> script = {});
    ~FaultyCollector();
    FaultyCollector(const FaultyCollector&) = delete;
    FaultyCollector& operator=(const FaultyCollector&) = delete;

    std::string Url() const;
    int port() const { return _port; }
    // Faults for the requests still to come (replaces what is left of the script).
    void Script(std::vector<Fault> script);

    std::vector<Request> Requests() const;
    std::set<std::string> AcknowledgedIds() const;  // distinct ids of 2xx-answered requests
    std::set<std::string> ReceivedIds() const;      // distinct ids of every request that arrived
    int64_t ReceivedCount() const;                  // ids of every request, duplicates counted

private:
    class Server;
    std::unique_ptr<Server> _server;
    int _port = 0;
};
