#pragma once
// A soft dark disc on the ground under its object: the contact shadow that sets a
// character or a prop on the road. The disc lies flat at the object's own height (a
// character's feet); with `follow` set it slides under that object instead (a falling
// ragdoll's hips).
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

namespace engine {

struct ShadowDisc {
    glm::vec3 centre{0.0f};
    float radius = 0.5f;
    float darkness = 0.5f;      // 0 invisible, 1 the tint itself at the centre
    glm::vec3 tint{0.0f};       // black for a shadow
};

class ShadowBlob : public Component {
public:
    float radius = 0.45f;      // world units
    float darkness = 0.45f;
    Ref<SceneObject> follow;   // none: under this object

    static void Reflect(Reflector<ShadowBlob>& r);

    // Where and how dark the disc is drawn this frame.
    ShadowDisc Disc() const;
};

}  // namespace engine
