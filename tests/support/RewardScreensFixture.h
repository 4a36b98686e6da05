#pragma once
// The shipped daily reward screen and chest room prefabs in a headless game
// scene on a 540x960 screen, both closed, with the shipped catalogue, the
// device clock set, the switching fade and the analytics recorded.
#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/clock/DeviceClock.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "support/GameFixture.h"
#include "support/RecordingAnalytics.h"

#include <string>

using namespace engine;
using namespace splashrun;

class RewardScreensFixture : public GameFixture {
protected:
    static constexpr float DT = 0.05f;  // 20 frames per second: the screens' times fall on frames
    static constexpr LocalDateTime CHRISTMAS_EVE{2026, 12, 24, 10, 0, 0};

    RewardScreensFixture() {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        PrefabLibrary::Clear();
        Input::SetScreenSize(540, 960);
        DeviceClock::Set(CHRISTMAS_EVE);
        analytics.startInitialized = true;
        LoadContext ctx("reward-screens.json");
        SceneLoader::Load(scene, nlohmann::json::parse(SCENE), ctx);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
    }
    ~RewardScreensFixture() override {
        // Before the recording analytics go: the screens' closing moments may still report.
        scene.Quit();
        DeviceClock::Set(std::nullopt);
        PrefabLibrary::Clear();
        Assets::SetRoot(Assets::DefaultRoot());
    }

    GameConfig& Config() { return *GameConfig::Instance(); }
    StorageManager& Storage() { return *StorageManager::Instance(); }
    SceneObject& Object(const std::string& path) {
        SceneObject* found = scene.Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <typename T>
    T& Get(const std::string& path) {
        T* found = Object(path).FindComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Frames until `seconds` of game time have passed since the test's clock began.
    void RunUntil(double seconds) {
        while (Time::SecondsExact() + 1e-6 < seconds) Frames(1, DT);
    }
    void RunFor(double seconds) { RunUntil(Time::SecondsExact() + seconds); }
    int Events(const std::string& name, const std::string& source) const {
        int count = 0;
        for (const SentEvent& e : analytics.sent) {
            if (e.name != name) continue;
            for (const EventParameter& p : e.parameters) {
                if (p.key == "GetType" && p.value == AnalyticsValue(source)) ++count;
            }
        }
        return count;
    }

    RecordingAnalytics analytics;

private:
    static constexpr const char* SCENE = R"({"type": "Scene", "objects": [
      {"name": "Services", "components": [{"type": "StorageManager"}, {"type": "AnalyticsManager"}]},
      {"name": "Economy", "components": [{"type": "PlayerInventory"}, {"type": "ItemStorage", "allItems": [
        "RedCap", "PartyCone", "StarShades", "SkiGoggles", "SharkFin", "TopHat", "SnorkelMask", "VikingHelmet",
        "DragonWings", "AngelWings", "JetPack", "Crown"]}]},
      {"prefab": "DailyRewards"},
      {"prefab": "ChestRoom"},
      {"prefab": "SwitchingFade"}]})";
};
