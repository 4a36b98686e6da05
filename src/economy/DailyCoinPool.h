#pragma once
// The daily screen's 40 pooled coins and their flights to the wallet
// display. A flight takes coins that are not flying already, so two flights
// never pull each other's coins away. A coin shows only while it flies; as
// it lands it reports what it adds to the display, and the landing of the
// last coin in the air tells the display to show the true wallet.
#include "economy/DailyCoinFlight.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
}

namespace splashrun {
using namespace engine;

class DailyCoinPool {
public:
    // `added` runs as each coin lands with what it adds; `settled` when no
    // coin is in the air any more.
    DailyCoinPool(std::function<void(int added)> added, std::function<void()> settled);

    // 40 inactive copies of the template under `container`, at its origin.
    void CoinsInit(const SceneObject& coinExample, SceneObject& container);
    // Coin k starts at `from` + appearOffsets[k] (local to the container;
    // a missing offset is none) and moves to `to` in the tween system's
    // default easing. Fewer coins fly when the pool is short; the amount
    // still lands whole.
    void CoinsRewardEffect(glm::vec3 from, const std::vector<glm::vec3>& appearOffsets, glm::vec3 to, int amount,
                           int coinQuantity);
    // Stops every flight where it stands: no more landings, coins hidden.
    void Stop();

    int coinsInAir() const { return _inAir; }
    const std::vector<Ref<SceneObject>>& coins() const { return coinsRewardEffect; }

private:
    void Land(SceneObject* coin, int added);

    std::vector<Ref<SceneObject>> coinsRewardEffect;
    std::function<void(int)> _added;
    std::function<void()> _settled;
    int _inAir = 0;
};

}  // namespace splashrun
