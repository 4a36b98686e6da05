#include "gameplay/BodyPartShape.h"

#include "platform/reflect/Reflector.h"
#include "platform/render/MeshRenderer.h"

#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(BodyPartShape);

void BodyPartShape::Reflect(Reflector<BodyPartShape>& r) {
    r.Field("shape", &BodyPartShape::shape);
    r.Field("size", &BodyPartShape::size, {.unit = "m"});
    r.Field("color", &BodyPartShape::color);
}

void BodyPartShape::OnCreate() {
    MeshRenderer* renderer = FindComponent<MeshRenderer>();
    if (!renderer) renderer = &sceneObject().Add<MeshRenderer>();
    renderer->flatShading = true;
    renderer->color = color;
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
            // The primitive capsule is 2 high and 1 across.
            renderer->mesh = "Capsule";
            transform().SetLocalScale({size.x, size.y * 0.5f, size.z});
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
