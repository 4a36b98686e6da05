#include "platform/prefs/PreferenceStore.h"

#include "platform/log/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// STRICT and the CHECK keep anything but 32-bit integers out, whoever writes the file.
constexpr std::string_view TABLE_DEFINITION =
    "prefs (key TEXT PRIMARY KEY NOT NULL, "
    "value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)) STRICT, WITHOUT ROWID";
// Another program (a backup, an inspector) may hold the store for a moment: wait that out.
constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};
constexpr mode_t OWNER_ONLY_FILE = 0600;

// Only SQLite's own verdict of damage sends a store aside; anything else
// (permissions, a lock, a full disk) leaves a good store where it is.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsReadOnlyCode(int code) { return (code & 0xff) == SQLITE_READONLY; }

std::string Describe(sqlite3* db, int code) {
    return db ? fmt::format("{}, code {}", sqlite3_errmsg(db), code)
              : fmt::format("{}, code {}", sqlite3_errstr(code), code);
}

// Runs a statement and returns the first column of its first row ("" when it has none).
int FirstValue(sqlite3* db, const char* sql, std::string& value) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement);
    value.clear();
    if (code == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) value = reinterpret_cast<const char*>(text);
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

// The store file is made owner-only before SQLite sees it; SQLite gives its
// log and shared-memory files the store's own mode. A symbolic link is refused.
// `notADatabase`: the file has bytes but not a database's header. SQLite alone
// may not notice: a log left beside the file can supply every page.
std::string PrepareFile(const fs::path& file, bool& notADatabase) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY_FILE);
    if (fd < 0) {
        if (errno == ELOOP) return "it is a symbolic link; the game keeps only its own files there: remove the link";
        return std::strerror(errno);
    }
    static constexpr char HEADER[] = "SQLite format 3";   // with its terminating zero: 16 bytes
    char header[sizeof HEADER] = {};
    const ssize_t read = ::read(fd, header, sizeof header);
    notADatabase = read > 0 && (read < static_cast<ssize_t>(sizeof header) || std::memcmp(header, HEADER, sizeof HEADER) != 0);
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) != 0)
        fchmod(fd, info.st_mode & 0700);   // takes others' bits away, adds none
    ::close(fd);
    return {};
}

// Never replaces an existing target, so an earlier damaged copy is never lost.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // This file system cannot refuse for us: look first.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = WithSuffix(file, std::string(".damaged-") + stamp);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        fs::path target = attempt == 1 ? base : WithSuffix(base, fmt::format("-{}", attempt));
        if (RenameNoReplace(file, target)) {
            // A journal left beside a fresh store would be replayed into it, so it goes with the store.
            for (const char* suffix : COMPANION_SUFFIXES) {
                fs::path companion = WithSuffix(file, suffix);
                std::error_code ec;
                if (fs::exists(fs::symlink_status(companion, ec))) RenameNoReplace(companion, WithSuffix(target, suffix));
            }
            return target;
        }
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return std::nullopt;
        }
    }
    error = "too many damaged copies already";
    return std::nullopt;
}

// The statements are prepared once and reused, so each use leaves its statement clean.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The key is only borrowed: every use resets the statement before the key can go away.
// A null pointer would bind SQL NULL, so an empty view binds the empty text instead.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

struct PreferenceStore::Attempt {
    std::unique_ptr<PreferenceStore> store;
    bool damaged = false;   // SQLite found the file corrupt or no database at all
    std::string error;
    std::string advice;     // what the player can do, when there is more to say
};

PreferenceStore::PreferenceStore(sqlite3* db, fs::path file) : _db(db), _file(std::move(file)) {
    if (_db) {
        sqlite3_commit_hook(
            _db,
            [](void* self) {
                ++static_cast<PreferenceStore*>(self)->_commits;
                return 0;
            },
            this);
    }
}

PreferenceStore::~PreferenceStore() {
    for (sqlite3_stmt* statement : {_get, _set, _has, _delete}) sqlite3_finalize(statement);
    sqlite3_close(_db);
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file) {
    Attempt first = TryOpen(file);
    if (first.store) return std::move(first.store);
    std::string name = file.string();
    if (!first.damaged) {
        Log::Error("Cannot open the preference store {} ({}); the file is left as it is. {}", name, first.error,
                   first.advice.empty() ? "Fix the cause and start again" : first.advice);
        return nullptr;
    }
    std::string moveError;
    std::optional<fs::path> aside = MoveAside(file, moveError);
    if (!aside) {
        Log::Error("Preference store {} is damaged ({}) and could not be moved aside ({}); it is left as it is. "
                   "Move it away and start again",
                   name, first.error, moveError);
        return nullptr;
    }
    Attempt fresh = TryOpen(file);
    if (!fresh.store) {
        Log::Error("Preference store {} is damaged ({}); moved it to {}, but a fresh store could not be made ({})",
                   name, first.error, aside->string(), fresh.error);
        return nullptr;
    }
    Log::Error("Preference store {} is damaged ({}); moved it to {} and started a fresh store",
               name, first.error, aside->string());
    return std::move(fresh.store);
}

PreferenceStore::Attempt PreferenceStore::TryOpen(const fs::path& file) {
    Attempt attempt;
    bool notADatabase = false;
    if (std::string problem = PrepareFile(file, notADatabase); !problem.empty()) {
        attempt.error = std::move(problem);
        return attempt;
    }
    if (notADatabase) {
        attempt.damaged = true;
        attempt.error = "not a database: its first bytes are not a database header";
        return attempt;
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                               nullptr);
    // The store owns the handle from here, so every early return closes it before a move aside.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
    auto fail = [&](int failed, std::string reason = {}) {
        attempt.damaged = IsDamage(failed);
        attempt.error = reason.empty() ? Describe(db, failed) : std::move(reason);
        if ((failed & 0xff) == SQLITE_BUSY || (failed & 0xff) == SQLITE_LOCKED)
            attempt.advice = "Another program holds it: close that program and start again";
        return std::move(attempt);
    };
    if (code != SQLITE_OK) return fail(code);
    // Until the file proves sound nothing may write to it: a damaged file goes aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    std::string value;
    if ((code = FirstValue(db, "PRAGMA quick_check", value)) != SQLITE_OK) return fail(code);
    if (value != "ok") return fail(SQLITE_CORRUPT, "quick check: " + value);
    // Other tables and indices beside ours are left alone.
    if ((code = FirstValue(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", value)) !=
        SQLITE_OK)
        return fail(code);
    const bool hasTable = value != "0";

    store->_readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (!store->_readOnly) {
        if ((code = FirstValue(db, "PRAGMA journal_mode=WAL", value)) != SQLITE_OK && !IsReadOnlyCode(code)) return fail(code);
        if (code == SQLITE_OK && value != "wal") {
            Log::Warning("Preference store {} keeps a {} journal: write-ahead logging is not available here",
                         file.string(), value);
        }
        // FULL syncs the log on every commit: a set that returned survives a power cut too.
        if ((code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);
        // Takes the write lock once, waiting out another writer, so a busy or
        // unwritable store is known before the game starts, not at its first win.
        std::string create = hasTable ? std::string() : fmt::format("CREATE TABLE IF NOT EXISTS {};", TABLE_DEFINITION);
        std::string probe = "BEGIN IMMEDIATE;" + create + "COMMIT;";
        code = sqlite3_exec(db, probe.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!IsReadOnlyCode(code)) return fail(code);
            store->_readOnly = true;
        }
    }
    if (store->_readOnly) {
        if (!hasTable) return fail(SQLITE_READONLY, "it is read-only and holds no progress yet");
        Log::Warning("Preference store {} is read-only: the saved progress is played, but nothing of this run "
                     "will be saved. Make the file and its directory writable to keep progress",
                     file.string());
    }
    if (!store->Prepare(attempt.error)) {
        attempt.error = "its prefs table is not one this game can use (" + attempt.error + ")";
        return attempt;
    }
    // A sound store folds its log back in on close, so the next start reads one file.
    if (!store->_readOnly) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    attempt.store = std::move(store);
    return attempt;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, {}));
    std::string create = fmt::format("CREATE TABLE {}", TABLE_DEFINITION);
    std::string error;
    if (code == SQLITE_OK) code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) error = Describe(db, code);
    if (code == SQLITE_OK && store->Prepare(error)) return store;
    // Only when memory itself runs out; every operation then does nothing and reads 0.
    Log::Error("Cannot make a memory preference store ({}); nothing is kept", error);
    return store;
}

bool PreferenceStore::Prepare(std::string& error) {
    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&_get, "SELECT value FROM prefs WHERE key = ?1"},
        {&_set, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&_has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&_delete, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (const Statement& statement : statements) {
        int code = sqlite3_prepare_v3(_db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot, nullptr);
        if (code != SQLITE_OK) {
            error = Describe(_db, code);
            return false;
        }
    }
    return true;
}

int PreferenceStore::Step(sqlite3_stmt* statement, std::string_view key, const char* what) const {
    int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        Log::Error("Preference store {}: could not {} \"{}\" ({})",
                   IsPersistent() ? _file.string() : std::string("in memory"), what, key, Describe(_db, code));
    }
    return code;
}

void PreferenceStore::BeginBatch() {
    if (_batchDepth++ > 0 || !_db || _readOnly) return;
    _batchFailed = false;
    if (const int code = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        Log::Error("Preference store {}: could not begin a batch ({})", _file.string(), Describe(_db, code));
        _batchFailed = true;
    }
}

bool PreferenceStore::CommitBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0 || !_db) return !_batchFailed;
    if (_readOnly) return false;
    if (!_batchFailed) {
        if (const int code = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr); code != SQLITE_OK) {
            Log::Error("Preference store {}: could not commit a batch ({})", _file.string(), Describe(_db, code));
            _batchFailed = true;
        }
    }
    if (_batchFailed && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return !_batchFailed;
}

int PreferenceStore::GetInt(std::string_view key) const {
    if (!_get) return 0;
    ResetOnExit reset{_get};
    BindKey(_get, key);
    return Step(_get, key, "read") == SQLITE_ROW ? sqlite3_column_int(_get, 0) : 0;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // A read-only store was announced when it opened; each refused write would only repeat that.
    if (!_set || _readOnly) return;
    ResetOnExit reset{_set};
    BindKey(_set, key);
    sqlite3_bind_int(_set, 2, value);
    const int code = Step(_set, key, "store");
    if (code != SQLITE_DONE && _batchDepth > 0) _batchFailed = true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!_has) return false;
    ResetOnExit reset{_has};
    BindKey(_has, key);
    return Step(_has, key, "look up") == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (!_delete || _readOnly) return;
    ResetOnExit reset{_delete};
    BindKey(_delete, key);
    const int code = Step(_delete, key, "delete");
    if (code != SQLITE_DONE && _batchDepth > 0) _batchFailed = true;
}

}  // namespace engine
