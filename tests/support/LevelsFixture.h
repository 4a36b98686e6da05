#pragma once
// A game scene over the small level tree in tests/data/levels (four level
// templates L0..L3, GameConfig listing L0..L2, variants V0 and V1), with
// recording analytics.
#include "core/GameConfig.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "support/GameFixture.h"
#include "support/RecordingAnalytics.h"

#include <filesystem>

using namespace engine;
using namespace splashrun;

class LevelsFixture : public GameFixture {
protected:
    LevelsFixture() {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "tests" / "data" / "levels");
        PrefabLibrary::Clear();
    }
    ~LevelsFixture() override {
        Assets::SetRoot(Assets::DefaultRoot());
        PrefabLibrary::Clear();
    }

    GameConfig& config() { return *GameConfig::Instance(); }

    RecordingAnalytics analytics;
};
