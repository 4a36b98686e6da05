/*
 * Flies claimed coins as tweens and counts those in the air. CoinsInit must fill the pool first;
 * with no free coin, CoinsRewardEffect hands the whole amount to _added without a flight.
 * Otherwise each tween ends in Land, which frees the coin, reports its part and, at a count of
 * zero, calls _settled.
 */
#include "economy/DailyCoinPool.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

DailyCoinPool::DailyCoinPool(std::function<void(int)> added, std::function<void()> settled)
    : _added(std::move(added)), _settled(std::move(settled)) {}

void DailyCoinPool::CoinsInit(const SceneObject& coinExample, SceneObject& container) {
    coinsRewardEffect.clear();
    for (int i = 0; i < DailyCoinFlight::MAX_COINS; ++i) {
        SceneObject& coin = container.scene().Spawn(coinExample, &container.transform());
        coin.transform().SetLocalPosition(glm::vec3(0.0f));
        coin.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        coin.Activate(false);
        coinsRewardEffect.emplace_back(&coin);
    }
}

void DailyCoinPool::CoinsRewardEffect(glm::vec3 from, const std::vector<glm::vec3>& appearOffsets, glm::vec3 to,
                                      int amount, int coinQuantity) {
    std::vector<SceneObject*> free;
    for (const Ref<SceneObject>& coin : coinsRewardEffect) {
        // Inactive means free, so hiding a coin is what returns it to the pool. A coinQuantity of
        // 0 or less picks none.
        if (coin && !coin->IsActiveSelf() && static_cast<int>(free.size()) < coinQuantity) free.push_back(coin.Get());
    }
    if (free.empty()) {
        // Nothing to fly with: the display takes the amount at once.
        _added(std::max(amount, 0));
        // With another flight still up, its last landing settles the display instead.
        if (_inAir == 0) _settled();
        return;
    }
    const DailyCoinFlight flight(amount, static_cast<int>(free.size()));
    for (int k = 0; k < flight.coins(); ++k) {
        SceneObject& coin = *free[k];
        const glm::vec3 offset = k < static_cast<int>(appearOffsets.size()) ? appearOffsets[k] : glm::vec3(0.0f);
        coin.transform().SetLocalPosition(from + offset);
        coin.Activate(true);
        coin.name = "chosen";
        ++_inAir;
        // With 8 coins the first leaves at 0.05 s and lands at 0.55 s; the last leaves at 0.4 +
        // 0.1 = 0.5 s and lands at 1.0 s.
        Tweens::MoveLocal(coin.transform(), to, DailyCoinFlight::MOVE_SECONDS)
            .WithDelay(flight.LeaveAfter(k))
            .OnDone([this, landed = Ref<SceneObject>(&coin), added = flight.AmountOf(k)] { Land(landed.Get(), added); });
    }
}

void DailyCoinPool::Land(SceneObject* coin, int added) {
    // A coin is shown only while it flies.
    if (coin) {
        coin->Activate(false);
        coin->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    --_inAir;
    _added(added);
    // Runs after _added, so the settled total has the last word.
    if (_inAir == 0) _settled();
}

void DailyCoinPool::Stop() {
    for (const Ref<SceneObject>& coin : coinsRewardEffect) {
        if (!coin) continue;
        Tweens::Kill(coin->transform());
        coin->Activate(false);
        coin->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    _inAir = 0;
}

}  // namespace splashrun
