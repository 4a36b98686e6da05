#pragma once
// The scene's level lifecycle: runs the start-up sequence when created, builds
// each level, advances and stores progress and reports every step.
#include "core/GameManagerBase.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class PathRunner;

class GameManager final : public GameManagerBase {
public:
    Ref<PathRunner> player;  // the scene's runner (PlayerController), for the enemies to find

    static void Reflect(Reflector<GameManager>& r);

    void LevelCompleted() override;
    void LevelStarted(bool isRestart) override;
    void ResetLevel() override;
    void GameOver() override;

protected:
    void OnCreate() override;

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

}  // namespace splashrun
