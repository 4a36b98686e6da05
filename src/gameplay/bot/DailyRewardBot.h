#pragma once
// The bot and the daily reward screen: from the menu it opens the screen
// while a day is due (and once a run to read the countdown), claims the due
// day, waits for the chest and the coins, then closes the screen (a room
// chest takes it to the chest room instead). With nothing due it reads the
// countdown and closes.
// It prints "daily day=D coins=C wallet=W", "daily day=D item=NAME wallet=W"
// or "daily day=D room=NAME wallet=W" per claim and "daily wait=HH:MM:SS
// wallet=W" when nothing is due (D counts from 1, NAME is the asset name).
#include "gameplay/bot/BotChoice.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class DailyRewardsManager;

class DailyRewardBot {
public:
    // Seconds a claim plays (the chest pops, the coins fly) before the bot closes.
    static constexpr double CLAIM_PLAYS = 3.5;
    static constexpr double UNLOCK_WAIT = 1.0;

    BotChoice Choose(double now);

private:
    BotChoice FromMenu();
    void Watch(DailyRewardsManager& screen);
    Button* DueControl(const DailyRewardsManager& screen) const;

    Ref<DailyRewardsManager> _watched;
    bool _open = false;         // the screen was up on the last look
    bool _claimed = false;      // this visit
    bool _leadsToRoom = false;
    bool _waitReported = false;
    bool _peeked = false;        // the screen was opened this run
    bool _menuVisited = false;   // ... during this showing of the menu
    bool _opening = false;       // the menu's DAILY was chosen; the screen is on its way
    double _openedAt = 0.0;
    double _claimedAt = 0.0;
    double _now = 0.0;
};

}  // namespace splashrun
