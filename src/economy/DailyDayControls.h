#pragma once
// The look of the daily screen's day controls: the due day's shown control
// unlocked on a light-green background, the marks over the days already
// claimed, and every day closed again when the screen closes.
namespace splashrun {

class DailyRewardsManager;

class DailyDayControls {
public:
    // The shown, locked control of `day` becomes pressable and its
    // background light green; a hidden or unlocked one is left alone, so
    // this may run every frame.
    static void Unlock(DailyRewardsManager& screen, int day);
    // The marks show over the days before `currentDay`.
    static void MarkClaimed(DailyRewardsManager& screen, int currentDay);
    // Every control locked, every chest closed and emptied, every background white.
    static void Reset(DailyRewardsManager& screen);
};

}  // namespace splashrun
