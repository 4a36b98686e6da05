/*
 * Works out the ShadowDisc from the component's fields and transforms on each call, storing
 * nothing.
 */
#include "platform/render/ShadowBlob.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(ShadowBlob);

void ShadowBlob::Reflect(Reflector<ShadowBlob>& r) {
    r.Field("radius", &ShadowBlob::radius, {.unit = "m"});
    r.Field("darkness", &ShadowBlob::darkness);
    r.Field("follow", &ShadowBlob::follow);
}

ShadowDisc ShadowBlob::Disc() const {
    const glm::vec3 ground = transform().position();
    const SceneObject* over = follow.Get();
    if (!over) return {ground, radius, darkness};
    const glm::vec3 above = over->transform().position();
    // Height stays with this object: with the followed one at (2, 1.5, 3) and ground at y = 0, the
    // centre is (2, 0, 3).
    return {{above.x, ground.y, above.z}, radius, darkness};
}

}  // namespace engine
