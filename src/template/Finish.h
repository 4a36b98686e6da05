#pragma once
// The template level's finish trigger: a "Player" entering it completes the
// level, and the player's body is pulled to the finish centre.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class PhysicsBody;
}

namespace splashrun {
using namespace engine;

class LevelControl;

class Finish final : public Component {
public:
    static constexpr float PULL_SECONDS = 1.0f;

    Ref<LevelControl> levelControl;
    Ref<SceneObject> finalPlayerPos;  // the point the player is pulled to (its height is kept)

    static void Reflect(Reflector<Finish>& r);

    void OnTriggerEntered(Collider& other) override;
    void MoveToFinishCenter(PhysicsBody* rb);
};

}  // namespace splashrun
