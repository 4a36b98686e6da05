#pragma once
// A fresh scene, clock, locators and in-memory preference store per test.
#include "core/LocatorReset.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/SceneFixture.h"

#include <memory>

using namespace engine;
using namespace splashrun;

class GameFixture : public SceneFixture {
protected:
    GameFixture() : store(PreferenceStore::OpenInMemory()) {
        LocatorReset::All();
        Preferences::Use(store.get());
    }
    ~GameFixture() override {
        Preferences::Use(nullptr);
        LocatorReset::All();
    }

    std::unique_ptr<PreferenceStore> store;
};
