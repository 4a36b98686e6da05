#pragma once
// The level lifecycle everybody reaches through Singleton<GameManagerBase>:
// the base logs each step and chooses the level template; GameManager adds
// the start-up, the level build, progress and analytics.
#include "core/Singleton.h"
#include "platform/assets/PrefabLibrary.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class GameManagerBase : public Singleton<GameManagerBase> {
public:
    virtual void LevelCompleted();
    virtual void LevelStarted(bool isRestart);
    virtual void ResetLevel();
    virtual void GameOver();

    // The replay order: the first half of `levels` (N / 2 rounded down) then
    // the rest, each half shuffled by one generator seeded with `seed`
    // (for j from last down to 1, swap j with k drawn from 0..j).
    static std::vector<PrefabRef> ShuffledReplayOrder(const std::vector<PrefabRef>& levels, uint64_t seed);
    // A run given a seed reshuffles the replay order the same way each time it
    // is run; without one (nullopt) each reshuffle takes the clock.
    static void SetReplaySeed(std::optional<uint64_t> seed);

private:
    void WriteLogs(const std::string& text);
    // Rebuilds GameConfig's replay order with a fresh generator.
    void SortGameConfigLevelList();
    static uint64_t NextReplaySeed();

    static inline std::optional<std::mt19937_64> _replaySeeds;
};

}  // namespace splashrun
