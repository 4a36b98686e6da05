/*
 * Decides anew on each call what to tap in the chest room, from the room's own counters. The order
 * of the checks in Choose is the order of play: wait for an opening, spend keys, refill at zero,
 * let the coins land, close. The reward listener ties in through _now and _lastRewardAt, which
 * hold back the closing tap.
 */
#include "gameplay/bot/ChestRoomBot.h"

#include "core/StorageManager.h"
#include "economy/ChestRoomFunc.h"
#include "gameplay/bot/BotControls.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

#include <cstdio>

namespace splashrun {
using namespace engine;
using namespace BotControls;

void ChestRoomBot::Watch(ChestRoomFunc& room) {
    // Choose calls this each time it finds the room enabled; without the check a listener would be
    // added per call and one reward printed many times.
    if (_watched.Get() == &room) return;
    _watched = &room;
    room.AddRewardListener([this](const ChestRoomReward& reward) {
        const StorageManager* storage = StorageManager::Find();
        const int wallet = storage ? storage->CurrentMoneyIndex() : 0;
        if (reward.item.empty()) std::printf("chestroom chest=%d coins=%d wallet=%d\n", reward.chest + 1, reward.coins, wallet);
        else std::printf("chestroom chest=%d item=%s wallet=%d\n", reward.chest + 1, reward.item.c_str(), wallet);
        std::fflush(stdout);
        // The listener gets no time of its own, so it uses that of the latest Choose. A reward
        // stamped 10.0 holds back the closing tap until about 12.2.
        _lastRewardAt = _now;
    });
}

BotChoice ChestRoomBot::Choose(double now) {
    _now = now;
    Scene* scene = Scene::Active();
    ChestRoomFunc* room = scene ? scene->FindFirst<ChestRoomFunc>() : nullptr;
    if (!room || !room->IsEnabledInTree()) return {};
    Watch(*room);
    // An opening plays out before the next press.
    if (room->blocked() || room->rewardsPending() > 0) return {true, nullptr};
    if (room->keysLeft() > 0) {
        for (const Ref<Button>& chest : room->allChests) {
            if (Button* usable = Usable(chest.Get())) return {true, usable};
        }
    }
    if (room->keysLeft() == 0) {
        if (Button* refill = Usable(room->refillKeysButton.Get())) return {true, refill};
    }
    if (now - _lastRewardAt < LAST_FLIGHT) return {true, nullptr};
    Transform* close = room->transform().Find("Close");
    return {true, close ? Usable(close->sceneObject().FindComponent<Button>()) : nullptr};
}

}  // namespace splashrun
