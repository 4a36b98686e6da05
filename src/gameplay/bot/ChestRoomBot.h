#pragma once
// The bot in the chest room: it opens chests one after another until the
// keys are used up, refills while it may, and leaves once the last coins
// have landed. It prints "chestroom chest=K coins=C wallet=W" or "chestroom
// chest=K item=NAME wallet=W" per opened chest (K counts from 1, NAME is the
// item's asset name).
#include "gameplay/bot/BotChoice.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class ChestRoomFunc;

class ChestRoomBot {
public:
    // Seconds the last coins need to reach the counter.
    static constexpr double LAST_FLIGHT = 2.2;

    BotChoice Choose(double now);

private:
    void Watch(ChestRoomFunc& room);

    Ref<ChestRoomFunc> _watched;
    double _lastRewardAt = 0.0;
    double _now = 0.0;
};

}  // namespace splashrun
