#pragma once
// The shipped Game scene, headless on a 540x960 screen (or another size), over a memory store
// that outlives a relaunch, with recording analytics. Taps go straight into
// Input at a button's centre, as a finger would.
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiSystem.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace engine;
using namespace splashrun;

class GameSceneFixture : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    GameSceneFixture() : store(PreferenceStore::OpenInMemory()) {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        Preferences::Use(store.get());
    }
    ~GameSceneFixture() override {
        Quit();
        run.reset();
        Preferences::Use(nullptr);
        PrefabLibrary::Clear();
        Assets::SetRoot(Assets::DefaultRoot());
    }

    // A launch of the game, its first frame run: a run of its own on the same store.
    Scene& Launch(glm::ivec2 screen = {540, 960}) {
        Quit();
        run.reset();
        run = std::make_unique<Engine>();
        Preferences::Use(store.get());
        PrefabLibrary::Clear();
        Input::SetScreenSize(screen.x, screen.y);
        scene = std::make_unique<Scene>();
        EXPECT_TRUE(SceneLoader::LoadSceneAsset(*scene, "Game"));
        loop = std::make_unique<MainLoop>(*scene);
        analytics.CompleteInit();
        Frames(1);
        return *scene;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop->RunFrame(DT);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / DT + 0.5)); }
    SceneObject& Object(const std::string& path) {
        SceneObject* found = scene->Find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    void Tap(const std::string& buttonPath) {
        const LayoutRect* rect = Object(buttonPath).FindComponent<LayoutRect>();
        ASSERT_TRUE(rect) << buttonPath;
        const auto corners = rect->GetWorldCorners();
        const glm::vec2 centre((corners[0] + corners[2]) * 0.5f);
        Input::state().Push(InputEvent::Down(0, centre));
        Frames(1);
        Input::state().Push(InputEvent::Up(0, centre));
        Frames(1);
    }

    Engine engine;  // the test's, around the launches' own
    RecordingAnalytics analytics;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<Engine> run;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<MainLoop> loop;

private:
    void Quit() {
        if (!scene) return;
        loop.reset();
        scene->Quit();
        scene.reset();
    }
};
