#pragma once
// A button on a wall (its parent object): each water hit ("Projectile")
// lights it and sinks the wall a further 10 m in 1 s; a ClosingWall on the
// wall hears of each press.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <string>

namespace splashrun {
using namespace engine;

class ObstacleButton final : public Component {
public:
    static constexpr float DROP = 10.0f;           // metres per hit
    static constexpr float DROP_SECONDS = 1.0f;

    std::string turnedOnButtonMaterial;  // a Material asset
    Ref<Transform> parentTransform;      // the wall, taken at creation

    static void Reflect(Reflector<ObstacleButton>& r);

    void OnTriggerEntered(Collider& other) override;

protected:
    void OnCreate() override;

private:
    Tween _drop;
};

}  // namespace splashrun
