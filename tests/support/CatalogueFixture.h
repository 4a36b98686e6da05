#pragma once
// Launches of a scene holding the item catalogue (ItemStorage and
// PlayerInventory), over the small item set in tests/data/catalogue; the
// preference store lasts across launches, as a device's does.
#include "economy/ItemStorage.h"
#include "economy/PlayerInventory.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() : store(PreferenceStore::OpenInMemory()) {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "tests" / "data" / "catalogue");
        Preferences::Use(store.get());
    }
    ~CatalogueFixture() override {
        Quit();
        run.reset();
        Preferences::Use(nullptr);
        Assets::SetRoot(Assets::DefaultRoot());
    }

    // A new run whose catalogue lists these items ("" for an empty entry).
    ItemStorage& Launch(const std::vector<std::string>& items) {
        Quit();
        run.reset();
        run = std::make_unique<Engine>();
        Preferences::Use(store.get());
        scene = std::make_unique<Scene>();
        SceneObject& holder = scene->CreateObject("Economy");
        scene->SuspendLifecycle();
        ItemStorage& storage = holder.Add<ItemStorage>();
        holder.Add<PlayerInventory>();
        for (const std::string& name : items) storage.allItems.push_back(ItemRef{name});
        scene->ResumeLifecycle();
        return storage;
    }
    PlayerInventory& Inventory() { return *Singleton<PlayerInventory>::Instance(); }
    static int Id(const std::string& name) { return ItemRef{name}.ID(); }

    Engine engine;  // the test's, around the launches' own
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<Engine> run;
    std::unique_ptr<Scene> scene;

private:
    void Quit() {
        if (!scene) return;
        scene->Quit();
        scene.reset();
    }
};
