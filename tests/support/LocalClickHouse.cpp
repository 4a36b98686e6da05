/*
 * Starts a clickhouse-server child on a loopback port, with its config, logs and data under a
 * temporary directory, and stops it in the destructor. The constructor writes both config files,
 * forks, polls /ping until the server answers and then posts the schema through Query, one
 * statement at a time. A failed start or schema leaves its message in _error instead of throwing,
 * so error() has to be checked before the server is used.
 */
#include "support/LocalClickHouse.h"

#include <httplib.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <sys/wait.h>


namespace {

using namespace std::chrono_literals;
// WaitUntilUp's timeout message spells this figure out, so the two change together.
constexpr auto START_LIMIT = 30s;

// The port stays zero from the initialiser, so bind lets the kernel choose one; getsockname then
// writes the choice back in network byte order.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// A fmt template: {0} is the temporary directory and {1} the port, so a literal brace added here
// must be doubled.
constexpr const char* CONFIG = R"(<?xml version="1.0"?>
<yandex>
    <logger><level>warning</level><log>{0}/server.log</log><errorlog>{0}/server.err.log</errorlog><size>10M</size><count>1</count></logger>
    <listen_host>127.0.0.1</listen_host>
    <http_port>{1}</http_port>
    <path>{0}/data/</path>
    <tmp_path>{0}/tmp/</tmp_path>
    <users_config>{0}/users.xml</users_config>
    <default_profile>default</default_profile>
    <default_database>default</default_database>
    <mark_cache_size>5368709120</mark_cache_size>
</yandex>
)";

// The only user may connect from this machine alone; the server lives for one test.
constexpr const char* USERS = R"(<?xml version="1.0"?>
<yandex>
    <profiles><default></default></profiles>
    <users><default><password></password><networks><ip>127.0.0.1</ip></networks><profile>default</profile><quota>default</quota></default></users>
    <quotas><default></default></quotas>
</yandex>
)";

}  // namespace

bool LocalClickHouse::Installed() { return access(SERVER_BINARY, X_OK) == 0; }

LocalClickHouse::LocalClickHouse() {
    _port = FreePort();
    // Each temporary stream closes at the end of its statement, so both files are written out
    // before the server starts.
    std::ofstream(_dir / "config.xml") << fmt::format(CONFIG, _dir.Path().string(), _port);
    std::ofstream(_dir / "users.xml") << USERS;
    const std::string configArg = "--config-file=" + (_dir / "config.xml").string();
    _pid = fork();
    if (_pid == 0) {
        // Its own output goes to its log files; the test's stays readable.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(SERVER_BINARY, SERVER_BINARY, configArg.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    if (_pid < 0) {
        _error = "cannot start clickhouse-server";
        return;
    }
    if (WaitUntilUp()) ApplySchema();
}

LocalClickHouse::~LocalClickHouse() {
    // After a failed fork or an early exit _pid is -1, which kill would take as every process it
    // may signal.
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    // 100 polls of 50 ms allow about 5 s for an orderly shutdown before SIGKILL.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(_pid, nullptr, WNOHANG) == _pid) return;
        std::this_thread::sleep_for(50ms);
    }
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
}

std::string LocalClickHouse::Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }

std::string LocalClickHouse::Query(const std::string& sql) const {
    httplib::Client client("127.0.0.1", _port);
    client.set_read_timeout(30, 0);
    auto result = client.Post("/", sql, "text/plain");
    if (!result) return "error: no answer";
    if (result->status != 200) return "error: " + result->body;
    return result->body;
}

bool LocalClickHouse::WaitUntilUp() {
    const auto until = std::chrono::steady_clock::now() + START_LIMIT;
    httplib::Client client("127.0.0.1", _port);
    while (std::chrono::steady_clock::now() < until) {
        if (auto ping = client.Get("/ping"); ping && ping->status == 200) return true;
        // With WNOHANG the pid comes back only once the child has ended and been reaped; clearing
        // _pid then keeps the destructor from signalling it.
        if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
            _pid = -1;
            _error = "clickhouse-server exited at start; see " + (_dir / "server.err.log").string();
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    _error = "clickhouse-server did not answer within 30 s";
    return false;
}

bool LocalClickHouse::ApplySchema() {
    std::ifstream in(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "tools/analytics/clickhouse-schema.sql");
    std::stringstream text;
    text << in.rdbuf();
    // The HTTP interface takes one statement per request.
    const std::string sql = std::regex_replace(text.str(), std::regex("--[^\n]*"), "");
    std::stringstream statements(sql);
    // Splits at every semicolon, even a quoted one. The newline after the last statement comes out
    // as a blank piece, which is skipped.
    for (std::string statement; std::getline(statements, statement, ';');) {
        if (statement.find_first_not_of(" \n\t") == std::string::npos) continue;
        const std::string answer = Query(statement);
        if (answer.rfind("error: ", 0) == 0) {
            _error = "the schema failed: " + answer;
            return false;
        }
    }
    return true;
}
