#pragma once
// Told how each level attempt ends and when play goes on. A component
// subscribes by implementing it: the level outcome service tells every
// active one, in scene order, at the step of the sequence each moment names.
// The result screens, the blackout and the player listen this way, so the
// level flow never calls them by name.
namespace splashrun {

class LevelOutcomeListener {
public:
    virtual ~LevelOutcomeListener() = default;

    // The attempt was won; the level already counts as completed.
    virtual void OnLevelWon() {}
    // The attempt was lost; the level is rebuilt a second later.
    virtual void OnLevelLost() {}
    // The player goes again from the start of the path: after a win, before
    // the next level is built; after a loss, on the restart button.
    virtual void OnAttemptReset() {}
    // The result screen is done with: play resumes.
    virtual void OnResultClosed() {}
};

}  // namespace splashrun
