/*
 * Chooses which level template a new attempt uses and logs each lifecycle step. LevelStarted takes
 * the stored level index directly while it points into LevelPrefabs; past that it turns to a
 * shuffled replay order, rebuilt when the stored sort index does not fit it. Seeds for the shuffle
 * come from one class-wide generator if set, else from the clock.
 */
#include "core/GameManagerBase.h"

#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"

#include <chrono>
#include <random>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(GameManagerBase);

void GameManagerBase::WriteLogs(const std::string& text) { Log::Info("GameManager - {}", text); }

void GameManagerBase::LevelStarted(bool isRestart) {
    GameConfig* config = GameConfig::Instance();
    StorageManager* storage = Singleton<StorageManager>::Instance();
    // A restart keeps the index already chosen; without a config or storage the choice is skipped,
    // yet the step is still logged.
    if (!isRestart && config && storage) {
        LevelSystem& levels = config->Levels;
        const int levelIndex = storage->CurrentLevelIndex();
        // With 5 templates, a stored index of 4 is used directly and 5 is the first to reach the
        // replay branch.
        if (levelIndex < static_cast<int>(levels.LevelPrefabs.size())) {
            levels.CurrentLevelPrefabIndex = levelIndex;
        } else {
            // A negative sort index is as unusable as one past the end.
            const int sortIndex = storage->CurrentLevelSortIndex();
            if (levels.NewSortLevelPrefabs.empty() || sortIndex < 0 ||
                sortIndex >= static_cast<int>(levels.NewSortLevelPrefabs.size())) {
                SortGameConfigLevelList();
                // The stored sort index counted through the order just replaced, so it goes with
                // it.
                storage->ClearLevelSortIndexPrefs();
            }
            levels.CurrentLevelPrefabIndex = 0;
        }
    }
    WriteLogs("LevelStarted");
}

void GameManagerBase::LevelCompleted() { WriteLogs("LevelCompleted"); }

void GameManagerBase::ResetLevel() { WriteLogs("LevelResetted"); }

void GameManagerBase::GameOver() { WriteLogs("GameOver"); }

void GameManagerBase::SortGameConfigLevelList() {
    GameConfig* config = GameConfig::Instance();
    if (!config) return;
    config->Levels.NewSortLevelPrefabs = ShuffledReplayOrder(config->Levels.LevelPrefabs, NextReplaySeed());
}

void GameManagerBase::SetReplaySeed(std::optional<uint64_t> seed) {
    if (seed) _replaySeeds.emplace(*seed);
    else _replaySeeds.reset();
}

uint64_t GameManagerBase::NextReplaySeed() {
    // Each reshuffle draws a new seed, so orders differ within a run but repeat across runs given
    // the same seed.
    if (_replaySeeds) return (*_replaySeeds)();
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::vector<PrefabRef> GameManagerBase::ShuffledReplayOrder(const std::vector<PrefabRef>& levels, uint64_t seed) {
    // 5 levels split into 2 and 3, and no level crosses from one half to the other.
    const size_t half = levels.size() / 2;
    std::vector<PrefabRef> first(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(half));
    std::vector<PrefabRef> second(levels.begin() + static_cast<std::ptrdiff_t>(half), levels.end());
    std::mt19937_64 generator(seed);
    auto shuffle = [&generator](std::vector<PrefabRef>& list) {
        // The test reads j before the decrement: 3 entries give j = 2, then 1, while 0 or 1
        // entries give no pass.
        for (size_t j = list.size(); j-- > 1;) {
            const size_t k = std::uniform_int_distribution<size_t>(0, j)(generator);
            std::swap(list[k], list[j]);
        }
    };
    shuffle(first);
    shuffle(second);
    std::vector<PrefabRef> order;
    order.reserve(levels.size());
    order.insert(order.end(), first.begin(), first.end());
    order.insert(order.end(), second.begin(), second.end());
    return order;
}

}  // namespace splashrun
