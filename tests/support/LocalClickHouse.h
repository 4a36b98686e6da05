#pragma once
// A real clickhouse-server for one test: a plain child process with a
// temporary config, data directory and free port, listening on 127.0.0.1
// only, with the game's table made from tools/analytics/clickhouse-schema.sql.
#include "support/TempDirectory.h"

#include <string>
#include <sys/types.h>

class LocalClickHouse {
public:
    static constexpr const char* SERVER_BINARY = "/usr/sbin/clickhouse-server";

    static bool Installed();
    LocalClickHouse();
    ~LocalClickHouse();
    LocalClickHouse(const LocalClickHouse&) = delete;
    LocalClickHouse& operator=(const LocalClickHouse&) = delete;

    // Empty when the server came up with the schema; else what went wrong.
    const std::string& error() const { return _error; }
    std::string Url() const;
    // The answer's text, or "error: ..." when the server did not take the query.
    std::string Query(const std::string& sql) const;

private:
    bool WaitUntilUp();
    bool ApplySchema();

    TempDirectory _dir;
    int _port = 0;
    pid_t _pid = -1;
    std::string _error;
};
