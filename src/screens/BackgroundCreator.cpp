/*
 * Rebuilds a grid of scaled copies of a template in the XZ plane. Regenerate destroys the copies
 * listed in objs, empties the list, then spawns row by row and records each new copy there, so
 * that list is what links one run to the next.
 */
#include "screens/BackgroundCreator.h"

#include "platform/random/Random.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(BackgroundCreator);

void BackgroundCreator::Reflect(Reflector<BackgroundCreator>& r) {
    r.Field("DistanceBetweenObjects", &BackgroundCreator::DistanceBetweenObjects, {.unit = "m"});
    r.Field("Parent", &BackgroundCreator::Parent, {.required = true});
    r.Field("Object", &BackgroundCreator::Object, {.required = true});
    r.Field("scaleX", &BackgroundCreator::scaleX);
    r.Field("randomizationScaleX", &BackgroundCreator::randomizationScaleX);
    r.Field("scaleY", &BackgroundCreator::scaleY);
    r.Field("randomizationScaleY", &BackgroundCreator::randomizationScaleY);
    r.Field("scaleZ", &BackgroundCreator::scaleZ);
    r.Field("randomizationScaleZ", &BackgroundCreator::randomizationScaleZ);
    r.Field("arraySizeX", &BackgroundCreator::arraySizeX);
    r.Field("arraySizeY", &BackgroundCreator::arraySizeY);
    r.Field("startPoint", &BackgroundCreator::startPoint, {.unit = "m"});
    r.Field("objs", &BackgroundCreator::objs);
    r.Handler("Regenerate", &BackgroundCreator::Regenerate);
}

void BackgroundCreator::Regenerate() {
    for (const Ref<SceneObject>& copy : objs) {
        // A reference may no longer lead to an object, so it is checked before the destroy.
        if (SceneObject* object = copy.Get()) scene().Destroy(*object);
    }
    objs.clear();
    const Transform* original = Object.Get();
    // The old copies are already gone here, so an arraySizeX of zero or a missing Object just
    // clears the grid.
    if (arraySizeX <= 0.0f || !original) return;
    float zOffset = 0.0f;
    // The row is compared as a float: an arraySizeX of 2.5 gives rows 0, 1 and 2.
    for (int row = 0; static_cast<float>(row) < arraySizeX; ++row) {
        float xOffset = 0.0f;
        for (int column = 0; static_cast<float>(column) < arraySizeY; ++column) {
            // With a spacing of 3, row 1 and column 2 land at startPoint plus (6, 0, 3).
            const glm::vec3 at(startPoint.x + xOffset, startPoint.y, startPoint.z + zOffset);
            SceneObject& copy = scene().Spawn(original->sceneObject(), at, original->rotation(), Parent.Get());
            copy.transform().SetLocalScale(GetRandomScale());
            // A template kept switched off out of sight still gives visible copies.
            copy.Activate(true);
            objs.emplace_back(&copy);
            xOffset += DistanceBetweenObjects;
        }
        zOffset += DistanceBetweenObjects;
    }
}

glm::vec3 BackgroundCreator::GetRandomScale() const {
    // Each draw is -1 or 0: the base scale, or the base less its randomisation.
    const auto x = static_cast<float>(Random::Range(-1, 1));
    const auto y = static_cast<float>(Random::Range(-1, 1));
    const auto z = static_cast<float>(Random::Range(-1, 1));
    // With scaleX 1 and randomizationScaleX 0.3, a draw of -1 gives 0.7 and a draw of 0 gives 1.
    // The axes are drawn separately, so proportions vary between copies.
    return {scaleX + randomizationScaleX * x, scaleY + randomizationScaleY * y, scaleZ + randomizationScaleZ * z};
}

}  // namespace splashrun
