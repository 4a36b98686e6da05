#pragma once
// A designer's tool: fills a grid with randomly scaled copies of one object
// (trees, rocks, clouds) under Parent. Nothing in the game calls it: its
// Regenerate is run from the developer overlay, and the scene saved from
// there keeps the copies. Each run first removes the copies of the last.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace splashrun {
using namespace engine;

class BackgroundCreator final : public Component {
public:
    float DistanceBetweenObjects = 1.0f;  // grid spacing along x and z, world units
    Ref<Transform> Parent;
    Ref<Transform> Object;
    float scaleX = 1.0f, randomizationScaleX = 0.0f;  // a copy's x scale is scaleX or scaleX - randomizationScaleX
    float scaleY = 1.0f, randomizationScaleY = 0.0f;
    float scaleZ = 1.0f, randomizationScaleZ = 0.0f;
    float arraySizeX = 0.0f;  // rows, spaced along z; a fraction counts as one more
    float arraySizeY = 0.0f;  // copies per row, spaced along x
    glm::vec3 startPoint{0.0f};  // world position of the first copy
    // The copies of the last run. Saved with the scene, so the next run after
    // a reload still removes them.
    std::vector<Ref<SceneObject>> objs;

    static void Reflect(Reflector<BackgroundCreator>& r);

    void Regenerate();
    glm::vec3 GetRandomScale() const;
};

}  // namespace splashrun
