/*
 * Forwards static preference calls to one shared store: the one given to Use, or else one in
 * memory.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/PreferenceStore.h"

#include <memory>

PreferenceStore* PlayerPrefs::_store = nullptr;

// The store is borrowed and must outlive its use here; null returns to the memory store.
void PlayerPrefs::Use(PreferenceStore* store) { _store = store; }

PreferenceStore& PlayerPrefs::Store() {
    if (_store) return *_store;
    // Made on first need, then kept until the process ends.
    static std::unique_ptr<PreferenceStore> memory = PreferenceStore::OpenInMemory();
    return *memory;
}

int PlayerPrefs::GetInt(std::string_view key) { return Store().GetInt(key); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
