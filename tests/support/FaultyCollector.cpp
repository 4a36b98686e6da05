/*
 * A local HTTP server that answers posts by a script of faults and records what arrived. The
 * server's threads run Handle, which takes the next fault, notes the request and then answers,
 * delays or cuts the connection. The test's thread reads the records through copies taken under
 * the same lock. The constructor returns once the server is running, and the destructor stops it
 * and joins its thread.
 */
#include "support/FaultyCollector.h"

// Debian's build of the library has gzip on, so bodies arrive decompressed.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <thread>


class FaultyCollector::Server {
public:
    httplib::Server http;
    std::thread thread;
    mutable std::mutex lock;
    std::deque<Fault> script;
    std::vector<Request> requests;

    // Taken under the lock so that two requests at once get different faults. Past the end of the
    // script, requests get a default Fault.
    Fault NextFault() {
        std::lock_guard<std::mutex> guard(lock);
        if (script.empty()) return {};
        Fault fault = script.front();
        script.pop_front();
        return fault;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Request seen;
        seen.at = std::chrono::steady_clock::now();
        seen.contentEncoding = req.get_header_value("Content-Encoding");
        // With exceptions off, a malformed body yields a discarded value that is not an object, so
        // the request is still recorded, with no event ids.
        const auto batch = nlohmann::json::parse(req.body, nullptr, false);
        if (batch.is_object() && batch.contains("events")) {
            for (const auto& event : batch["events"]) seen.eventIds.push_back(event.value("event_id", ""));
            seen.dropped = batch.value("dropped", int64_t{0});
        }
        const Fault fault = NextFault();
        // Decided before any delay, so a slow 200 counts even if the client has stopped waiting. A
        // 503 does not count, nor does a dropped request, whatever its status.
        seen.acknowledged = fault.kind != Fault::Kind::Drop && fault.status >= 200 && fault.status < 300;
        {
            // Counted on arrival, so a test sees a request while it is still being answered.
            std::lock_guard<std::mutex> guard(lock);
            requests.push_back(seen);
        }
        // Sleeps with the lock released, so other requests and the test's reads are not held up.
        if (fault.kind == Fault::Kind::Slow) std::this_thread::sleep_for(fault.delay);
        if (fault.kind == Fault::Kind::Drop) {
            // A provider that gives up closes the connection with no answer sent.
            res.set_content_provider(
                64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = fault.status;
        if (!fault.retryAfter.empty()) res.set_header("Retry-After", fault.retryAfter);
        res.set_content(fault.body.empty() ? std::string("ok") : fault.body, "text/plain");
    }
};

FaultyCollector::FaultyCollector(std::vector<Fault> script) : _server(std::make_unique<Server>()) {
    _server->script.assign(script.begin(), script.end());
    _server->http.Post("/.*", [this](const httplib::Request& req, httplib::Response& res) { _server->Handle(req, res); });
    // Bound before the thread starts, so the port the system picked is known by the time Url is
    // called.
    _port = _server->http.bind_to_any_port("127.0.0.1");
    _server->thread = std::thread([this] { _server->http.listen_after_bind(); });
    // A stop before the accept loop runs would be missed, and the loop would never end.
    while (!_server->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stopping makes the listen call return so that the join can finish. The thread uses the server
// object, and destroying a joinable thread would end the program.
FaultyCollector::~FaultyCollector() {
    _server->http.stop();
    if (_server->thread.joinable()) _server->thread.join();
}

std::string FaultyCollector::Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/collect"; }

// Replaces the faults not yet served; the requests already recorded stay.
void FaultyCollector::Script(std::vector<Fault> script) {
    std::lock_guard<std::mutex> guard(_server->lock);
    _server->script.assign(script.begin(), script.end());
}

std::vector<FaultyCollector::Request> FaultyCollector::Requests() const {
    std::lock_guard<std::mutex> guard(_server->lock);
    return _server->requests;
}

// Takes no lock itself: Requests does, and locking the same mutex twice on one thread is not
// allowed.
std::set<std::string> FaultyCollector::AcknowledgedIds() const {
    std::set<std::string> ids;
    for (const Request& r : Requests())
        if (r.acknowledged) ids.insert(r.eventIds.begin(), r.eventIds.end());
    return ids;
}

std::set<std::string> FaultyCollector::ReceivedIds() const {
    std::set<std::string> ids;
    for (const Request& r : Requests()) ids.insert(r.eventIds.begin(), r.eventIds.end());
    return ids;
}

// Repeats count here but merge in the id sets: a batch of 3 events sent twice gives 6 here and 3
// received ids.
int64_t FaultyCollector::ReceivedCount() const {
    int64_t count = 0;
    for (const Request& r : Requests()) count += static_cast<int64_t>(r.eventIds.size());
    return count;
}
