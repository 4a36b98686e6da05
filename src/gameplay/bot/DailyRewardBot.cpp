/*
 * Two halves share one set of flags: FromMenu runs while the daily screen is absent or disabled,
 * and the rest of Choose runs once it is up. _opening carries the intent across the fade between
 * them, and _open marks the first look after the fade, where the flags of the visit are reset. The
 * claim listener reports a claim and sets _claimed, which turns Choose from looking for a due
 * control to waiting and closing.
 */
#include "gameplay/bot/DailyRewardBot.h"

#include "economy/DailyCalendar.h"
#include "economy/DailyRewardsManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "gameplay/bot/BotControls.h"
#include "screens/UIManager.h"

#include <cstdio>

namespace splashrun {
using namespace engine;
using namespace BotControls;

namespace {
// The menu's control that opens the daily screen, while the menu shows.
Button* DailyControl() {
    const UIManager* menu = Menu();
    if (!menu || !Shown(menu->canvasMenu)) return nullptr;
    return Usable(BoundButton(menu->canvasMenu.Get(), "OpenDaily"));
}
}  // namespace

BotChoice DailyRewardBot::FromMenu() {
    Button* open = DailyControl();
    if (!open) {
        // The menu went: under the fade the screen is coming, or the run started.
        if (_opening && Fading()) return {true, nullptr};
        // Forgetting the visit here lets a due day open the screen again at the next showing of
        // the menu.
        _opening = _menuVisited = false;
        return {};
    }
    // The menu still shows, so the tap has not taken effect yet: it is offered again on each call,
    // except under the fade, where it would be lost.
    if (_opening) return {true, Fading() ? nullptr : open};
    DailyCalendar* calendar = DailyCalendar::Instance();
    const bool due = calendar && calendar->IsDue();
    // Once per showing of the menu: while a day is due, and once a run to read the countdown.
    if (_menuVisited || Fading() || (_peeked && !due)) return {};
    _opening = true;
    return {true, open};
}

void DailyRewardBot::Watch(DailyRewardsManager& screen) {
    if (_watched.Get() == &screen) return;
    _watched = &screen;
    screen.AddClaimListener([this](const DailyClaim& claim) {
        if (!claim.item.empty()) std::printf("daily day=%d item=%s wallet=%d\n", claim.day + 1, claim.item.c_str(), Wallet());
        else if (!claim.room.empty()) std::printf("daily day=%d room=%s wallet=%d\n", claim.day + 1, claim.room.c_str(), Wallet());
        else std::printf("daily day=%d coins=%d wallet=%d\n", claim.day + 1, claim.coins, Wallet());
        std::fflush(stdout);
        _claimed = true;
        // _now is the time of the latest Choose, as the listener is not handed one; CLAIM_PLAYS is
        // counted from it.
        _claimedAt = _now;
        _leadsToRoom = !claim.room.empty();
    });
}

// The day's control may sit in any of four lists indexed by day, so the same index is tried in
// each and the first usable button wins. A list too short for the day is skipped.
Button* DailyRewardBot::DueControl(const DailyRewardsManager& screen) const {
    const DailyCalendar* calendar = DailyCalendar::Find();
    if (!calendar) return nullptr;
    const size_t day = static_cast<size_t>(calendar->DayIndex());
    for (const auto* controls : {&screen.allDailyButtons, &screen.allCoinsChests, &screen.allItemsChests,
                                 &screen.allRoomsChests}) {
        if (day < controls->size()) {
            if (Button* usable = Usable((*controls)[day].Get())) return usable;
        }
    }
    return nullptr;
}

BotChoice DailyRewardBot::Choose(double now) {
    _now = now;
    Scene* scene = Scene::Active();
    DailyRewardsManager* screen = scene ? scene->FindFirst<DailyRewardsManager>() : nullptr;
    if (!screen || !screen->IsEnabledInTree()) {
        _open = false;
        return FromMenu();
    }
    Watch(*screen);
    if (Fading()) return {true, nullptr};
    // Reached after the fade has ended, so _openedAt, and with it UNLOCK_WAIT, does not count the
    // time spent fading.
    if (!_open) {
        _open = true;
        _peeked = _menuVisited = true;
        _opening = false;
        _openedAt = now;
        _claimed = _leadsToRoom = _waitReported = false;
    }
    // Both conditions must hold before closing: a claim at 20.0 waits until 23.5, and longer if
    // coins are still in the air then.
    if (_claimed) {
        // A room chest switches rooms itself; other claims play out first.
        if (_leadsToRoom || now - _claimedAt < CLAIM_PLAYS || screen->coinPool().coinsInAir() > 0) return {true, nullptr};
    } else {
        if (Button* due = DueControl(*screen)) return {true, due};
        // A due day unlocks on the screen's first frame.
        DailyCalendar* calendar = DailyCalendar::Find();
        if (calendar && calendar->IsDue() && now - _openedAt < UNLOCK_WAIT) return {true, nullptr};
        // Printed once per visit, though Choose may pass here on many frames before the screen
        // closes.
        if (!_waitReported && screen->timeTxt) {
            std::printf("daily wait=%s wallet=%d\n", screen->timeTxt->text.c_str(), Wallet());
            std::fflush(stdout);
            _waitReported = true;
        }
    }
    Transform* close = screen->transform().Find("Close");
    // While Close is missing or not usable the bot stays busy with no tap, and looks again on the
    // next call.
    return {true, close ? Usable(close->sceneObject().FindComponent<Button>()) : nullptr};
}

}  // namespace splashrun
