#pragma once
// Turns a humanoid skeleton into jointed bodies. The bones are descendants
// named as in BONE_NAMES; each gets a PhysicsBody, a collider sized from the
// bone's length and (but the hips) a joint to its parent part. Parts a bone
// already carries are kept. While inactive the parts are kinematic and follow
// the animated bones; once active they fall and drive the bones instead.
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace engine {

class Ragdoll final : public Component {
public:
    static constexpr std::array<const char*, 12> BONE_NAMES{
        "Hips",       "Spine",      "Chest",      "Head",       "UpperArm.L", "LowerArm.L",
        "UpperArm.R", "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};

    float totalMass = 40.0f;  // kg, shared out over the parts
    int partLayer = -1;       // the parts' physics layer; -1 keeps the bones' own

    static void Reflect(Reflector<Ragdoll>& r);

    // Active: the parts become dynamic and the skeleton falls.
    void Activate(bool active);
    void EnableRagdoll() { Activate(true); }
    bool isRagdollActive() const { return _active; }
    // The parts built, hips first, in BONE_NAMES order (missing bones skipped).
    const std::vector<Ref<PhysicsBody>>& parts() const { return _parts; }

protected:
    void OnCreate() override;

private:
    void Build();
    std::vector<Ref<PhysicsBody>> _parts;
    bool _active = false;
};

}  // namespace engine
