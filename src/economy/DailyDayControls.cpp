/*
 * Applies state to the widgets the screen holds in parallel lists, where one index means one day.
 * Unlock touches a single day, MarkClaimed compares each mark with the current day, and Reset puts
 * back what Unlock, the chest routines and the lid tweens changed. It keeps no state of its own;
 * the widgets carry it.
 */
#include "economy/DailyDayControls.h"

#include "economy/DailyRewardsManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <utility>

namespace splashrun {
using namespace engine;

namespace {
const Color DUE_BACKGROUND{0.6659788f, 1.0f, 0.4292453f, 1.0f};
}  // namespace

void DailyDayControls::Unlock(DailyRewardsManager& screen, int day) {
    const std::pair<const std::vector<Ref<Button>>*, const std::vector<Ref<Image>>*> pairs[] = {
        {&screen.allDailyButtons, &screen.backgroundOnlyCoins},
        {&screen.allCoinsChests, &screen.backgroundCoins},
        {&screen.allItemsChests, &screen.backgroundItems},
        {&screen.allRoomsChests, &screen.backgroundRooms}};
    // Tested before the cast to an unsigned index.
    if (day < 0) return;
    const size_t at = static_cast<size_t>(day);
    for (const auto& [controls, backgrounds] : pairs) {
        Button* control = at < controls->size() ? (*controls)[at].Get() : nullptr;
        // interactable doubles as the record that the day was already unlocked: the background is
        // tinted once, and a colour set later is not overwritten on the next frame.
        if (!control || !control->sceneObject().IsActiveSelf() || control->interactable) continue;
        control->interactable = true;
        // A day without a background still unlocks.
        if (Image* background = at < backgrounds->size() ? (*backgrounds)[at].Get() : nullptr)
            background->color = DUE_BACKGROUND;
    }
}

void DailyDayControls::MarkClaimed(DailyRewardsManager& screen, int currentDay) {
    for (size_t i = 0; i < screen.claimedMarks.size(); ++i) {
        // With currentDay 3 the marks at 0, 1 and 2 show and the rest hide; at 0 none shows.
        if (SceneObject* mark = screen.claimedMarks[i].Get()) mark->Activate(static_cast<int>(i) < currentDay);
    }
}

void DailyDayControls::Reset(DailyRewardsManager& screen) {
    for (const auto* controls : {&screen.allCoinsChests, &screen.allItemsChests, &screen.allRoomsChests,
                                 &screen.allDailyButtons}) {
        for (const Ref<Button>& control : *controls) {
            if (control) control->interactable = false;
        }
    }
    // A lid still popping stops where it is, without what follows its move.
    for (const auto* lids : {&screen.chestCoinsTops, &screen.chestsItemsTops, &screen.chestsRoomsTops}) {
        for (const Ref<SceneObject>& lid : *lids) {
            if (!lid) continue;
            // Killed before the move back, or a running tween would carry the lid up again.
            Tweens::Kill(lid->transform());
            lid->transform().SetLocalPosition(screen.deffaultChestTop);
        }
    }
    for (const auto* units : {&screen.chestCoinsUnit, &screen.chestsItemsUnit, &screen.chestsRoomsUnit}) {
        for (const Ref<SceneObject>& unit : *units) {
            // The coin and item routines hide the unit when the chest opens; the next round needs
            // it visible.
            if (unit) unit->Activate(true);
        }
    }
    for (const auto* captions : {&screen.textCoinsReward, &screen.textReward, &screen.textRoomReward}) {
        for (const Ref<Text>& caption : *captions) {
            if (caption) caption->text.clear();
        }
    }
    for (const Ref<Image>& image : screen.rewardImages) {
        if (image) image->sprite = screen.emptySprite;
    }
    for (const auto* backgrounds : {&screen.backgroundOnlyCoins, &screen.backgroundCoins, &screen.backgroundItems,
                                    &screen.backgroundRooms}) {
        for (const Ref<Image>& background : *backgrounds) {
            if (background) background->color = Color::White();
        }
    }
}

}  // namespace splashrun
