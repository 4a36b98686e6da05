#pragma once
// The template level's loop: the first press starts it (controls, camera
// follow and the counter on); the finish completes it once: the player is
// stopped and pulled to the finish centre, confetti plays, the counter hides
// and a second later the level-complete panel plays.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Routine;
}

namespace splashrun {
using namespace engine;

class CameraControl;
class CompleteUI;
class Finish;
class GameplayUI;
class PlayerControl;

class LevelControl final : public Component {
public:
    static constexpr float PANEL_DELAY = 1.0f;  // seconds of game time from the finish to the panel

    Ref<CameraControl> cameraControl;
    Ref<PlayerControl> playerControl;
    Ref<Finish> finish;
    Ref<GameplayUI> gameplayUI;
    Ref<CompleteUI> completeUI;
    bool levelStarted = false;

    static void Reflect(Reflector<LevelControl>& r);

    void LevelStart();
    // Runs once per level: a second entry into the finish must not pull,
    // celebrate or report the level again.
    void LevelComplete();
    bool levelCompleted() const { return _levelCompleted; }

protected:
    void Update() override;

private:
    Routine ShowPanelLater();
    bool _levelCompleted = false;
};

}  // namespace splashrun
