/*
 * Builds a small scene from JSON text and steps it with a main loop, so that tests can play the
 * wheel and the chest without the rest of the game. Launch replaces the earlier run, loads the
 * screens and fills the component pointers; tests then advance time with Frames or RunFor and read
 * results from the wheel's angle or the recorded events. Those pointers refer into the current
 * scene, so they must not be kept across a Launch.
 */
#pragma once
// Launches of a scene holding the shipped fortune wheel and single chest
// screens over the game's own catalogue and configuration, with recording
// analytics; the preference store lasts across launches, as a device's does.
// Frames of 0.05 s.
#include "analytics/AnalyticsManager.h"
#include "core/GameConfig.h"
#include "economy/ChestDrop.h"
#include "economy/ChestOpen.h"
#include "economy/FortuneWheel.h"
#include "economy/ItemStorage.h"
#include "economy/PlayerInventory.h"
#include "economy/RailsDrop.h"
#include "economy/RandomItem.h"
#include "economy/WheelSegments.h"
#include "economy/WheelSpinDrop.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

class DropScreensFixture : public ::testing::Test {
protected:
    static constexpr float DT = 0.05f;
    static constexpr const char* CATALOGUE = R"(["RedCap", "PartyCone", "StarShades", "SkiGoggles", "SharkFin", "TopHat",
        "SnorkelMask", "VikingHelmet", "DragonWings", "AngelWings", "JetPack", "Crown"])";

    DropScreensFixture() : store(PreferenceStore::OpenInMemory()) {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        Preferences::Use(store.get());
        analytics.startInitialized = true;
    }
    // The scene quits first, while its engine, store and prefabs are still there. The store and
    // asset root were set through static calls, so they are put back here for the tests that
    // follow.
    ~DropScreensFixture() override {
        Quit();
        run.reset();
        Preferences::Use(nullptr);
        PrefabLibrary::Clear();
        Assets::SetRoot(Assets::DefaultRoot());
    }

    // A new run of the two screens over a catalogue of `catalogue` (JSON names), on the same store.
    void Launch(const std::string& catalogue = CATALOGUE) {
        Quit();
        // Reset on its own line because assigning straight away would build the new engine before
        // the old one is destroyed.
        run.reset();
        run = std::make_unique<Engine>();
        // Named again once the new engine exists, so this run goes on with what the last one
        // saved.
        Preferences::Use(store.get());
        PrefabLibrary::Clear();
        Input::SetScreenSize(540, 960);
        scene = std::make_unique<Scene>();
        loop = std::make_unique<MainLoop>(*scene);
        // The catalogue is pasted in as JSON text, so it must be a whole array such as ["RedCap"];
        // malformed text makes the parse throw.
        const std::string json = R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"name": "Economy", "components": [{"type": "PlayerInventory"}, {"type": "ItemStorage", "allItems": )" +
                                 catalogue + R"(}]},
            {"name": "AnalyticsManager", "components": [{"type": "AnalyticsManager"}]},
            {"prefab": "FortuneWheel"}, {"prefab": "SingleChest"}]})";
        LoadContext ctx("drops.json");
        SceneLoader::Load(*scene, nlohmann::json::parse(json), ctx);
        // A fatal assertion needs a function that returns void, which is why Launch hands its
        // results over through members.
        ASSERT_TRUE(ctx.ok()) << ctx.problems()[0].ToString();
        // This scene has no menu to open the screens, so they are switched on by hand.
        for (const char* screen : {"Fortune Wheel", "Single Chest"}) scene->Find(screen)->Activate(true);
        wheel = Singleton<FortuneWheel>::Find();
        spinDrop = scene->FindFirst<WheelSpinDrop>();
        chest = scene->FindFirst<ChestOpen>();
        chestDrop = scene->FindFirst<ChestDrop>();
        // One frame of 0.05 s has therefore already passed when a test begins.
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop->RunFrame(DT);
    }
    // Adding a half rounds to the nearest frame: 0.12 s is 2.4 frames and runs 2, while 0.13 s is
    // 2.6 and runs 3.
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / DT + 0.5f)); }
    GameConfig& config() { return *GameConfig::Instance(); }
    PlayerInventory& inventory() { return *Singleton<PlayerInventory>::Instance(); }
    // The segment under the pointer, read from the wheel's angle.
    std::optional<int> SegmentUnderPointer() const {
        // The layout is picked by the number of items on the wheel, and the result is empty when
        // SegmentAt finds no segment for the angle.
        return WheelSegments::For(static_cast<int>(wheel->objectsOneByOne.size()))->SegmentAt(wheel->rbWheel->rotation());
    }
    // Gives the first segment if an item is on the wheel more than once, and -1 if it is not
    // there.
    int SegmentOf(const std::string& item) const {
        for (size_t k = 0; k < wheel->objectsOneByOne.size(); ++k)
            if (wheel->objectsOneByOne[k].name == item) return static_cast<int>(k);
        return -1;
    }
    // The getType of each AddItem event the event service received, with its item ID.
    std::vector<std::pair<std::string, std::string>> ItemEvents() const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const SentEvent& e : analytics.sent) {
            if (e.name != "AddItem") continue;
            std::string getType, id;
            for (const EventParameter& p : e.parameters) {
                // Both values must have been sent as strings, since std::get throws on another
                // type. A parameter that was not sent leaves an empty string in the pair.
                if (p.key == "GetType") getType = std::get<std::string>(p.value);
                if (p.key == "ItemID") id = std::get<std::string>(p.value);
            }
            found.emplace_back(getType, id);
        }
        return found;
    }

    // Members are destroyed in reverse order, so this engine outlives the launches' engine, scene
    // and loop.
    Engine engine;  // the test's, around the launches' own
    RecordingAnalytics analytics;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<Engine> run;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<MainLoop> loop;
    FortuneWheel* wheel = nullptr;
    WheelSpinDrop* spinDrop = nullptr;
    ChestOpen* chest = nullptr;
    ChestDrop* chestDrop = nullptr;

private:
    // The loop was built on the scene, so it is dropped before it. Without a scene there is
    // nothing to do, which lets the first Launch call this too.
    void Quit() {
        if (!scene) return;
        scene->Quit();
        loop.reset();
        scene.reset();
    }
};
