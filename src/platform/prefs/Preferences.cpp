/*
 * Forwards each preference call to the store of the engine current at that moment, and groups sets
 * into batches whose end writes them.
 */
#include "platform/prefs/Preferences.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace engine {

void Preferences::Use(PreferenceStore* store) { Engine::Current()._store = store; }

PreferenceStore& Preferences::Store() { return Engine::Current().Store(); }

int Preferences::GetInt(std::string_view key) { return Store().GetInt(key); }

void Preferences::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }

void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

Preferences::Batch::Batch() { Store().BeginBatch(); }

Preferences::Batch::~Batch() { Commit(); }

// Clearing _open first makes the destructor's later call a no-op, so each BeginBatch is matched by
// one CommitBatch.
bool Preferences::Batch::Commit() {
    if (!_open) return true;
    _open = false;
    return Store().CommitBatch();
}

}  // namespace engine
