#include "gameplay/BodyPartShape.h"

#include "platform/reflect/Reflector.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(BodyPartShape);

void BodyPartShape::Reflect(Reflector<BodyPartShape>& r) {
    r.Field("shape", &BodyPartShape::shape);
    r.Field("size", &BodyPartShape::size, {.unit = "m"});
    r.Field("color", &BodyPartShape::color);
    r.Field("drawDistance", &BodyPartShape::drawDistance, {.unit = "m"});
}

void BodyPartShape::OnCreate() {
    MeshRenderer* renderer = FindComponent<MeshRenderer>();
    if (!renderer) renderer = &sceneObject().Add<MeshRenderer>();
    renderer->flatShading = true;
    renderer->color = color;
    renderer->drawDistance = drawDistance;
    switch (shape) {
        case BodyShape::Box:
            renderer->mesh = "RoundedBox";
            transform().SetLocalScale(size);
            break;
        case BodyShape::Sphere:
            renderer->mesh = "Sphere";
            transform().SetLocalScale(size);
            break;
        case BodyShape::Capsule:
            // Round caps whatever the proportions. The caps reach past both ends of the
            // limb's length by its radius, so the joint it shares with the next limb lies
            // inside both and a bent knee or elbow shows no gap.
            renderer->mesh = MeshFactory::CapsuleName((size.y + size.x) / std::max(size.x, 1e-4f));
            transform().SetLocalScale({size.x, size.x, size.z});
            break;
    }
}

void BodyPartShape::SetColor(Color newColor) {
    color = newColor;
    if (MeshRenderer* renderer = FindComponent<MeshRenderer>()) {
        renderer->color = newColor;
        renderer->material().color = newColor.ToVec4();
    }
}

}  // namespace splashrun
