#pragma once
// The device's store of integers by text key, kept in one SQLite file.
// Every set is on disk when it returns; the game never asks it to save.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    // The store's file name inside the data directory.
    static constexpr std::string_view FILE_NAME = "preferences.sqlite3";

    // Never throws. A file SQLite finds damaged (corrupt, not a database) is moved
    // aside to "<name>.damaged-YYYYMMDD-HHMMSS" (one error line says where) and a
    // fresh store is made. Any other failure (permissions, a symbolic link, another
    // program holding it past a few seconds) leaves the file untouched and returns
    // null after one error line saying what to do. The file is made owner-only.
    // A read-only store opens with one warning; its sets then do nothing.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key) const;         // 0 when absent
    void SetInt(std::string_view key, int value);   // durable when it returns
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Sets between Begin and Commit reach the disk together in one transaction, or
    // not at all. Batches nest; only the outermost Commit writes. False when the
    // commit failed (nothing of the batch was kept).
    void BeginBatch();
    bool CommitBatch();
    bool InBatch() const { return _batchDepth > 0; }

    // False for a memory store.
    bool IsPersistent() const { return !_file.empty(); }
    bool IsReadOnly() const { return _readOnly; }
    // Transactions written since the store opened: what belongs together is one of them.
    int commits() const { return _commits; }

private:
    struct Attempt;

    PreferenceStore(sqlite3* db, std::filesystem::path file);
    static Attempt TryOpen(const std::filesystem::path& file);
    bool Prepare(std::string& error);
    int Step(sqlite3_stmt* statement, std::string_view key, const char* what) const;   // logs a failure

    sqlite3* _db = nullptr;
    std::filesystem::path _file;   // empty for a memory store
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _has = nullptr;
    sqlite3_stmt* _delete = nullptr;
    int _batchDepth = 0;
    bool _batchFailed = false;
    bool _readOnly = false;
    int _commits = 0;
};

}  // namespace engine
