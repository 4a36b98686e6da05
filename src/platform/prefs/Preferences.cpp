#include "platform/prefs/Preferences.h"

#include "platform/prefs/PreferenceStore.h"

#include <memory>

namespace engine {

PreferenceStore* Preferences::_store = nullptr;

void Preferences::Use(PreferenceStore* store) { _store = store; }

PreferenceStore& Preferences::Store() {
    if (_store) return *_store;
    static std::unique_ptr<PreferenceStore> memory = PreferenceStore::OpenInMemory();
    return *memory;
}

int Preferences::GetInt(std::string_view key) { return Store().GetInt(key); }

void Preferences::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }

void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

Preferences::Batch::Batch() { Store().BeginBatch(); }

Preferences::Batch::~Batch() { Commit(); }

bool Preferences::Batch::Commit() {
    if (!_open) return true;
    _open = false;
    return Store().CommitBatch();
}

}  // namespace engine
