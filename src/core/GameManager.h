#pragma once
// The scene's level lifecycle: runs the start-up sequence when created, builds
// each level, advances and stores progress and reports every step.
#include "core/GameManagerBase.h"

class GameManager final : public GameManagerBase {
public:
    void LevelCompleted() override;
    void LevelStarted(bool isRestart) override;
    void ResetLevel() override;
    void GameOver() override;

protected:
    void Awake() override;

private:
    // Variant settled, stored progress copied into StorageManager, level started.
    void StartUp();
    struct LevelReport {
        int levelNumber;
        int wallet;
        int variant;
    };
    static LevelReport CurrentReport();
};
