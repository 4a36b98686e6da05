#pragma once
// A fresh engine and scene per test (the engine's start resets the game's
// locators), on an in-memory preference store the test can go back to.
#include "core/LocatorReset.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/SceneFixture.h"

#include <memory>

using namespace engine;
using namespace splashrun;

class GameFixture : public SceneFixture {
protected:
    GameFixture() { Preferences::Use(store.get()); }
    // The scene goes after this store; what it writes on the way out lands in the engine's own.
    ~GameFixture() override { Preferences::Use(nullptr); }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
};
