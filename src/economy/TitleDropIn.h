#pragma once
// The reward screens' title animation: from its start position the title
// drops to 9 units below its rest position in 0.5 s, then settles at rest in
// 0.2 s (both InSine). Reset stops it where it stands and puts the title
// back at its start.
#include "platform/tween/Sequence.h"

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace splashrun {
using namespace engine;

class TitleDropIn {
public:
    void Play(SceneObject* title, glm::vec3 restPosition, glm::vec3 startPosition);
    void Reset(SceneObject* title, glm::vec3 startPosition);

private:
    Sequence headlineSeq;
};

}  // namespace splashrun
