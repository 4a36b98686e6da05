/*
 * Completes an existing skeleton on creation by reading its colours back into a look and passing
 * that to HumanoidBuilder.
 */
#include "gameplay/HumanoidFeatures.h"

#include "gameplay/HumanoidBuilder.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(HumanoidFeatures);

void HumanoidFeatures::Reflect(Reflector<HumanoidFeatures>& r) { r.Field("style", &HumanoidFeatures::style); }

void HumanoidFeatures::OnCreate() {
    HumanoidLook look = HumanoidBuilder::ColorsOf(sceneObject());
    // ColorsOf leaves the style at its default, and AddFeatures chooses its rows by it.
    look.style = style;
    HumanoidBuilder::AddFeatures(scene(), sceneObject(), look);
}

}  // namespace splashrun
