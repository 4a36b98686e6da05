#pragma once
// Holds its object at a distance along a level path, shifted across it by a
// 2-D offset: x along the path's right, y along its up. Applied every Update
// and at once by Apply(), so a distance set in OnPhysicsStep shows that frame.
#include "platform/path/LevelPath.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {

class PathPositioner final : public Component {
public:
    Ref<LevelPath> path;
    float distance = 0.0f;        // path units from the start
    glm::vec2 offset{0.0f};       // x sideways, y up, in world units
    bool orientAlongPath = true;

    static void Reflect(Reflector<PathPositioner>& r);

    void Apply();

protected:
    void OnFirstFrame() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
