/*
 * Reads and writes the counts of spins and chests straight in the preference store, with no copy
 * in memory. A win adds to them, and the take methods test for at least one before subtracting, so
 * they never push a count below zero.
 */
#include "core/EarnedDrops.h"

#include "core/StorageManager.h"
#include "platform/prefs/Preferences.h"

namespace splashrun {
using namespace engine;

int EarnedDrops::WheelSpins() { return Preferences::GetInt(WHEEL_SPINS_KEY); }

int EarnedDrops::ChestsToOpen() { return Preferences::GetInt(CHESTS_TO_OPEN_KEY); }

int EarnedDrops::WheelSpinsTaken() { return Preferences::GetInt(WHEEL_SPINS_TAKEN_KEY); }

void EarnedDrops::EarnForWonLevel(int wonLevels) {
    Preferences::Batch batch;
    // Saturating, like the level count: an edited store near the top must not wrap to negative counts.
    Preferences::SetInt(WHEEL_SPINS_KEY, StorageManager::SaturatingAdd(WheelSpins(), 1));
    // Wins 3, 6 and 9 each earn a chest. Zero also divides evenly by 3, so it is excluded
    // explicitly.
    if (wonLevels > 0 && wonLevels % WON_LEVELS_PER_CHEST == 0)
        Preferences::SetInt(CHESTS_TO_OPEN_KEY, StorageManager::SaturatingAdd(ChestsToOpen(), 1));
}

bool EarnedDrops::TakeWheelSpin() {
    const int spins = WheelSpins();
    if (spins < 1) return false;
    // The batch keeps the spent spin and the taken count together.
    Preferences::Batch batch;
    Preferences::SetInt(WHEEL_SPINS_KEY, spins - 1);
    Preferences::SetInt(WHEEL_SPINS_TAKEN_KEY, StorageManager::SaturatingAdd(WheelSpinsTaken(), 1));
    return true;
}

bool EarnedDrops::TakeChest() {
    const int chests = ChestsToOpen();
    if (chests < 1) return false;
    Preferences::SetInt(CHESTS_TO_OPEN_KEY, chests - 1);
    return true;
}

}  // namespace splashrun
