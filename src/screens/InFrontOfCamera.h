#pragma once
// Keeps a 3D object standing in front of the main camera, facing it: the
// stage of a screen that shows a thing of the world (the single chest).
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class InFrontOfCamera final : public Component {
public:
    float distance = 4.0f;  // metres along the camera's view
    float height = 0.0f;    // metres along the camera's up

    static void Reflect(Reflector<InFrontOfCamera>& r);

protected:
    void OnEnabled() override { Place(); }
    void OnAfterUpdate() override { Place(); }

private:
    void Place();
};

}  // namespace splashrun
