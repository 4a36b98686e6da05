#pragma once
// A flat body whose only state is its turn about the local z axis, in
// degrees, so a tween can spin it (the fortune wheel). No 2D solver: the body
// owns its object's z rotation and writes it straight to the transform.
#include "platform/scene/Component.h"

namespace engine {

class PhysicsBody2D final : public Component {
public:
    // Degrees, counter-clockwise seen from the camera at -z; any value (it
    // does not wrap, so a tween can run past 360).
    float rotation() const { return _rotation; }
    void SetRotation(float degrees);
    void TurnTo(float degrees) { SetRotation(degrees); }

protected:
    void OnCreate() override;

private:
    float _rotation = 0.0f;
};

}  // namespace engine
