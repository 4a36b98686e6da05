#pragma once
// The water body from the nozzle to the first thing on the way to the aimed
// point: a pivot kept on the nozzle and turned at the hit, with the body
// below it stretched along its local y to the hit distance.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class WaterFlow final : public Component {
public:
    static constexpr float WATER_PER_FRAME = 0.02f;  // drained each frame of spraying
    static constexpr float SURFACE_REACH = 0.01f;    // metres the line reaches past the aimed point

    Ref<SceneObject> waterFlowDirection;
    Ref<SceneObject> waterFlow;
    Ref<SceneObject> fixPoint;

    static void Reflect(Reflector<WaterFlow>& r);

    // Puts the pivot back on the nozzle, which the animation moves.
    void WaterFlowCorrectionAccordingAnimation();
    // Sprays one frame's water towards the aim hit point, if anything lies
    // on the way and the tank is not empty.
    void WaterFlowScaling();
    // Zero length and hidden.
    void WaterFlowToDeffault();

protected:
    void Update() override;
};

}  // namespace splashrun
