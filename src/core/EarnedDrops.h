#pragma once
// The wheel spins and chests the player has earned and not used yet, kept in
// the preference store: each won level earns one spin, every third won level
// one chest. The store also counts the spins ever taken, for the welcome
// spins of an install. Callers put a change inside the batch of whatever
// goes with it (the win, the granted item).
namespace splashrun {

class EarnedDrops {
public:
    static constexpr const char* WHEEL_SPINS_KEY = "WheelSpins";
    static constexpr const char* CHESTS_TO_OPEN_KEY = "ChestsToOpen";
    static constexpr const char* WHEEL_SPINS_TAKEN_KEY = "WheelSpinsTaken";
    static constexpr int WON_LEVELS_PER_CHEST = 3;
    // The first spins of an install hand out the designer's fixed order.
    static constexpr int WELCOME_SPINS = 3;

    static int WheelSpins();
    static int ChestsToOpen();
    static int WheelSpinsTaken();
    static bool NextSpinIsWelcome() { return WheelSpinsTaken() < WELCOME_SPINS; }

    // `wonLevels` counts the levels won so far, this one included.
    static void EarnForWonLevel(int wonLevels);
    // One spin fewer and one more taken; false, and nothing changes, when none is left.
    static bool TakeWheelSpin();
    // One chest fewer; false, and nothing changes, when none is left.
    static bool TakeChest();
};

}  // namespace splashrun
