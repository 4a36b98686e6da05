#pragma once
// The single chest screen: a chest in the 3D scene that, on a press,
// squashes and springs back, lights up inside with a burst of rays and swings
// its lid open with an elastic motion, while the exit is blocked until the
// lid has come to rest. The item inside is chosen and granted by a drop.
//
// Only ChestToDefault closes the chest again; reopening the screen after a
// finished opening shows it still open. Closing the screen mid-opening, or
// ChestToDefault during it, ends the opening: the chest gets its scale and
// lid back, the light goes off and the exit is free.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

#include <glm/vec3.hpp>

namespace engine {
class Button;
class Light;
class ParticleEffect;
}  // namespace engine

namespace splashrun {
using namespace engine;

class ChestOpen final : public Component {
public:
    enum class State { Closed, Squashing, Opening, Open };

    Ref<SceneObject> chestCover;  // the lid
    Ref<SceneObject> chest;       // the body, squashed and restored
    Ref<Light> insideLight;
    Ref<ParticleEffect> treasureRays;
    Ref<Button> exitButton;
    Ref<SceneObject> headline;
    glm::vec3 headlinePos{0.0f};          // local rest position of the title
    glm::vec3 headlineDeffaultPos{0.0f};  // local position the title is put back at
    Ref<Button> chestButtonOpen;
    glm::vec3 chestCoverRotation{0.0f};   // local Euler degrees of the open lid
    glm::vec3 scaleForceChanges{0.0f};    // how much the chest's scale shrinks in the squash
    float scalingTime = 0.2f;             // seconds, each half of the squash
    float openTime = 1.0f;                // seconds, the lid's swing

    static void Reflect(Reflector<ChestOpen>& r);

    void OpenChest();
    void ChestToDefault();
    void HeadlineToDeffault();
    void BlockExitButton();

    State state() const { return _state; }
    // From the press until the lid rests, seconds of scaled time.
    float OpeningSeconds() const { return 2.0f * scalingTime + openTime; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void HeadlineAnimation();
    void TurnLightOn();
    Routine ButtonActivationDelay();
    void SetLight(bool on);

    Sequence headlineSeq;
    Sequence _opening;
    State _state = State::Closed;
    glm::vec3 _restScale{1.0f};  // the chest's scale when the press came
};

}  // namespace splashrun
