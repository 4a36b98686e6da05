#pragma once
// The per-frame driver of aiming and shooting: reads the primary pointer,
// moves the marker, casts the aim ray, turns the runner's spine, sprays
// while the tank holds water and pushes the aimed body. A press that begins
// on the UI does not aim.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class Aiming final : public Component {
public:
    glm::vec3 aimUIPos{0.0f};  // the marker's position computed this frame
    Ref<SceneObject> catchedAim;

    static void Reflect(Reflector<Aiming>&) {}

    SceneObject* CatchedAim() const { return catchedAim.Get(); }
    // Stream, splash and water body off.
    static void ResetFlow();

protected:
    void Update() override;

private:
    void AimingActions(bool pressed, bool held);
};

}  // namespace splashrun
