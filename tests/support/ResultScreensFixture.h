#pragma once
// The shipped result screens prefab in a headless game scene on a 540x960
// screen, with a probe standing in for the level outcome behind the buttons
// and an inactive object standing in for the tutorial overlay.
#include "core/Money.h"
#include "core/StorageManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "screens/LvlUI.h"
#include "screens/UISmoothBlackout.h"
#include "support/GameFixture.h"

#include <string>

using namespace engine;
using namespace splashrun;

class OutcomeProbe final : public Component {
public:
    int continues = 0;
    int restarts = 0;
    static void Reflect(Reflector<OutcomeProbe>& r) {
        r.Handler("ContinueWin", &OutcomeProbe::ContinueWin);
        r.Handler("RestartAfterLose", &OutcomeProbe::RestartAfterLose);
    }
    void ContinueWin() { ++continues; }
    void RestartAfterLose() { ++restarts; }
};
inline const bool OUTCOME_PROBE_REGISTERED = TypeRegistry::RegisterComponent<OutcomeProbe>("OutcomeProbe");

class ResultScreensFixture : public GameFixture {
protected:
    static constexpr float DT = 0.05f;  // 20 frames per second: result times fall on frames

    ResultScreensFixture() {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        PrefabLibrary::Clear();
        Input::SetScreenSize(540, 960);
        LoadContext ctx("results.json");
        SceneLoader::Load(scene, nlohmann::json::parse(SCENE), ctx);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
        ui = LvlUI::Instance();
        blackout = UISmoothBlackout::Instance();
        probe = scene.Find("Outcome")->FindComponent<OutcomeProbe>();
        tutorial = scene.Find("Tutorial");
    }
    ~ResultScreensFixture() override {
        PrefabLibrary::Clear();
        Assets::SetRoot(Assets::DefaultRoot());
    }

    // A tap at window pixels (x, y), `at` seconds from the start of the test's clock.
    void Tap(float x, float y, double at) {
        at += _clockStart;
        const std::string events = "{\"events\": [{\"t\": " + std::to_string(at) + ", \"type\": \"down\", \"x\": " +
                                   std::to_string(x) + ", \"y\": " + std::to_string(y) + "}, {\"t\": " +
                                   std::to_string(at + 0.02) + ", \"type\": \"up\"}]}";
        LoadContext ctx("tap.json");
        auto script = ScriptedInput::Parse(nlohmann::json::parse(events), 540, 960, ctx);
        ASSERT_TRUE(script) << ctx.problems()[0].ToString();
        Input::SetSource(std::move(script));
    }
    // The test's clock starts again now (time runs unscaled in these tests).
    void RestartClock() { _clockStart = Time::SecondsExact(); }
    double Elapsed() const { return Time::SecondsExact() - _clockStart; }
    // Frames until `seconds` of game time have passed on the test's clock.
    void RunUntil(double seconds) {
        while (Elapsed() + 1e-6 < seconds) Frames(1, DT);
    }

    float ScaleOf(const std::string& path) const { return scene.Find(path)->transform().localScale().x; }
    const std::string& CoinLabel() const { return ui->collectedCoinsText->text; }
    float PanelAlpha() const { return blackout->panel->color.a; }

    LvlUI* ui = nullptr;
    UISmoothBlackout* blackout = nullptr;
    OutcomeProbe* probe = nullptr;
    SceneObject* tutorial = nullptr;

private:
    double _clockStart = 0.0;
    static constexpr const char* SCENE = R"({"type": "Scene", "objects": [
      {"name": "Services", "components": [{"type": "StorageManager"}, {"type": "Money"}]},
      {"name": "Outcome", "components": [{"type": "OutcomeProbe"}]},
      {"name": "Tutorial", "active": false},
      {"prefab": "ResultScreens", "overrides": {"LvlUI": {
        "tutorial": "Tutorial",
        "onContinue": [{"target": "Outcome", "component": "OutcomeProbe", "handler": "ContinueWin"}],
        "onRestart": [{"target": "Outcome", "component": "OutcomeProbe", "handler": "RestartAfterLose"}]}}}]})";
};
