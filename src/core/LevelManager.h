#pragma once
// What follows the end of a level attempt: the win bonus, the level's
// completion, the listeners told (player, result screen, blackout), and, on
// the player's button, banking the level's coins and the next attempt.
#include "core/LevelOutcome.h"
#include "core/LevelOutcomeListener.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <vector>

namespace splashrun {
using namespace engine;

class LevelManager final : public LevelOutcome {
public:
    static constexpr int WIN_BONUS = 100;
    static constexpr float RESTART_DELAY = 1.0f;  // scaled seconds from a loss to the rebuilt level

    static void Reflect(Reflector<LevelManager>& r);

    void Win() override;
    void Lose() override;
    void ContinueWin();
    void RestartAfterLose();

    // Told of each attempt's end (true for a win) once its sequence has run.
    void AddOutcomeListener(std::function<void(bool won)> listener) { _listeners.push_back(std::move(listener)); }
    bool attemptEnded() const { return _attemptEnded; }

    // Banks coins a previous run won but never banked; safe to repeat.
    static void BankPendingCoins();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine RestartLevel();
    void Tell(bool won);
    void TellListeners(void (LevelOutcomeListener::*moment)());

    // An attempt ends once: a second contact in the same step (two finish
    // colliders, an enemy and an obstacle) changes nothing until the reset.
    bool _attemptEnded = false;
    std::vector<std::function<void(bool)>> _listeners;
};

}  // namespace splashrun
