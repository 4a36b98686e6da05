#pragma once
// The coin a downed enemy drops, and the coins it pays: once per enemy.
#include "platform/assets/PrefabLibrary.h"

namespace engine {
class Component;
}  // namespace engine

namespace splashrun {
using namespace engine;


class CoinDrop {
public:
    static constexpr float HEIGHT = 2.0f;  // metres above the enemy's origin

    // Unless `isCoinCreated`: a copy of `coin` 2 m above the enemy with its
    // rotation, made its child; isCoinCreated set; GameSettings.moneyPerHit
    // into the level's coin counter.
    static void Run(Component& enemy, const PrefabRef& coin, bool& isCoinCreated);
};

}  // namespace splashrun
